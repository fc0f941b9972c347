// Making the circles' looks, for the board image and the circles alike: what lies under a circle
// on the board, and the normal looks made ahead of the first paint on a worker thread, which the
// circles' paint takes over (or makes itself, when the worker has not come to them yet).
#pragma once

#include "platform/graphics/bitmap.h"
#include "platform/objects/types.h"

#include <atomic>
#include <memory>
#include <vector>

class TBoardHighlight;

// A circle's normal look made ahead of its first paint, with what lay under it. Taken by the
// circle at that paint if nothing it depends on has changed since.
struct TPreparedLook {
    TBoardHighlight* Circle = nullptr;
    TRect Bounds;       // the circle on the board when prepared
    TRect Part;         // the part of it the board can show, which the look holds
    float Strength = 0; // its normal strength
    TColor RingRGB = 0; // its ring colour as red, green and blue
    TBitmap Background;
    TBitmap Normal;
    // Waiting, being made (by one thread, which claimed it), or made; the pixels belong to the
    // thread that claimed the look until it is made.
    enum TState { lsWaiting, lsMaking, lsMade };
    std::atomic<int> State{lsWaiting};
    bool Made = false; // set by the thread that claimed it, when it could make it
    bool Taken = false;
};

// Copies the source, placed with its top-left corner at (x, y) of the target, clipped to both.
void CopyPixels(const TBitmap& source, int x, int y, TBitmap& target);
// Fills the bitmap with an opaque colour given as red, green and blue, as a brush fills it.
void FillWithColour(TBitmap& target, TColor rgb);
// What lies under a circle at Bounds at a ratio of 1, when the board draws its picture pixel for
// pixel at PictureAt: the picture, the board's colour where it does not reach.
void ComposePictureUnder(TBitmap& under, const TRect& bounds, const TBitmap& picture, const TRect& pictureAt,
                         TColor boardRGB);

// Makes one normal look at a pixel ratio of 1 over the picture drawn pixel for pixel at PictureAt
// on a board of colour BoardRGB, exactly as a circle alone there makes its own at its first paint.
// Touches nothing but its arguments.
void MakeNormalLook(TPreparedLook& Look, const TBitmap& Picture, const TRect& PictureAt, TColor BoardRGB);

// Makes, last first, the looks that no thread has claimed: the paint takes them first first, so
// that the two threads meet in the middle.
void MakeNormalLooks(const std::vector<std::unique_ptr<TPreparedLook>>& Looks, const TBitmap& Picture,
                     const TRect& PictureAt, TColor BoardRGB);

// Claims the look for the calling thread: true if it was waiting (the caller makes it and calls
// LookMade); false once it is made, after waiting while another thread made it.
bool ClaimLook(TPreparedLook& Look);
void LookMade(TPreparedLook& Look);

// Board descriptions for boards other than this card's, made up for the tests and the benchmarks:
// many circles of all three kinds, linked groups, circles nested in others and overlapping
// others, and photographs of any size, written as the program's own description is.
#pragma once

#include "platform/objects/types.h"
#include "setupctrls/board/board_highlight.h"

#include <string>
#include <vector>

struct TGeneratedCircle {
    std::string Name, Title;
    THighlightType Kind;
    TRect Bounds;
};

struct TGeneratedBoard {
    int PhotoWidth = 600, PhotoHeight = 561;
    int WindowWidth = 855, WindowHeight = 708;
    std::vector<TGeneratedCircle> Circles;
};

// N circles on a grid over a photograph Scale times the card's (600 x 561), as large as will fit
// up to 60 x Scale pixels, each on the photograph. What a description may hold bounds what is made:
// the photograph at most as large as a picture the program decodes, the window's sides and the
// number of components within the reader's limits, and no more circles than fit on the photograph
// at 8 pixels; the kinds in turn, every fifth circle the second member of the group
// before it (same title and kind). With Overlapping, every circle overlaps its right neighbour by
// a quarter of its width and every seventh has a small circle nested in the middle of its lower
// half (a pin inside a connector); no circle's centre lies in another's rectangle but a pin's, in
// its container's.
TGeneratedBoard GenerateBoard(int N, int Scale, int WindowWidth, int WindowHeight, bool Overlapping);

// Adds a circle Side x Side (at most as large as a description allows) centred on the photograph,
// last, so that it is painted over the others; within the component limit, it takes the place of
// the last circle made.
void AddLargeCircle(TGeneratedBoard& Board, int Side);

// The components the description of the board makes besides its root.
int DescriptionComponents(const TGeneratedBoard& Board);

// The description: a window captioned "Setup" with File and Help menus, the board image with a
// photograph of the board's size (a JPEG stream of a board-green gradient) and the circles in
// their order, and one radio panel for each group.
std::string BoardDescription(const TGeneratedBoard& Board);

// TJPEGImage: a JPEG stream, decoded with libjpeg-turbo when first drawn.
#pragma once

#include "bitmap.h"
#include "graphic.h"
#include "platform/objects/exception.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <vector>

// A decoder failure; the message reads "JPEG error #N: " with libjpeg's message code and its own
// words for it ("JPEG error #55: Not a JPEG file: starts with 0x47 0x49").
class EJPEGError : public Exception {
public:
    EJPEGError(int code, const std::string& text)
        : Exception("JPEG error #" + std::to_string(code) + (text.empty() ? "" : ": " + text)), FCode(code) {}
    int Code() const { return FCode; }

private:
    int FCode;
};

class TJPEGImage : public TGraphic {
public:
    TJPEGImage() = default;
    ~TJPEGImage() override;
    std::string ClassName() const override { return "TJPEGImage"; }
    // The largest picture decoded: pixels in all, and pixels a side.
    static constexpr unsigned long long MaxPixels = 32ull * 1024 * 1024;
    static constexpr unsigned MaxSide = 16384;

    // Takes the JPEG stream; nothing is decoded yet.
    void LoadFromBytes(std::vector<std::uint8_t> bytes);
    const std::vector<std::uint8_t>& Data() const { return FData; }

    // The size from the stream's header; 0 when the header cannot be read.
    int Width() override;
    int Height() override;
    bool Empty() override { return FData.empty(); }
    void Draw(TCanvas& canvas, const TRect& rect) override;
    std::unique_ptr<TGraphic> Clone() const override;
    // A 32-bit little-endian length, then that many bytes of JPEG stream.
    void ReadData(const std::vector<std::uint8_t>& data, size_t offset) override;

    // Decodes at full size (once) and returns the pixels; raises EJPEGError on a corrupt stream.
    // After a failure the image stays broken: later draws draw nothing rather than fail again.
    const TBitmap& Bitmap();
    // Decodes as Bitmap() does and hands the pixels over; the image keeps none, and would decode
    // again if asked.
    std::unique_ptr<TBitmap> TakeBitmap();
    // Bitmap() has the pixels already.
    bool Decoded() const { return FBitmap != nullptr; }
    bool Broken() const override { return FBroken; }

    // Decoding ahead, for a picture that will soon be drawn: the stream is decoded on a worker
    // thread from now on, and Bitmap() takes those pixels (waiting for the worker if need be)
    // instead of decoding there and then. Nothing happens once decoding has begun or failed.
    void DecodeAhead();
    // Runs Work on a worker thread with the pixels as soon as they are decoded (decoding ahead if
    // that has not begun). Work only reads them, and does not run when the stream is damaged.
    // The future is ready once Work has run or been skipped; the image waits for it before it
    // takes other bytes or goes.
    std::shared_future<void> WhenDecoded(std::function<void(const TBitmap&)> Work);

private:
    void ReadHeader();
    // Waits for the workers and forgets what they made; before the bytes change or go.
    void EndWork();

    // What the workers share with the image: the pixels are decoded into Pixels, whose address
    // stays the same when Bitmap() takes it over.
    struct TAhead {
        std::unique_ptr<TBitmap> Pixels;
        TBitmap* Target = nullptr;
        std::exception_ptr Error;
        std::shared_future<void> Decoded;
    };
    std::vector<std::uint8_t> FData;
    std::unique_ptr<TBitmap> FBitmap;
    std::unique_ptr<TAhead> FAhead;
    std::vector<std::shared_future<void>> FWork;
    bool FHeaderRead = false;
    bool FBroken = false;
    std::exception_ptr FFailure; // the error of the decode that found it broken
    int FWidth = 0;
    int FHeight = 0;
};

// Decodes a JPEG stream into a bitmap; raises EJPEGError. Shared by the image class and the tools.
void DecodeJPEG(const std::uint8_t* data, size_t size, TBitmap& out);

// Work ahead on other cores (decoding ahead, and the work that waits for it) is done unless it is
// switched off, as a benchmark does to measure the work itself where it is done otherwise: then
// DecodeAhead and WhenDecoded do nothing, and pictures decode when first drawn.
void SetWorkAhead(bool On);
bool WorkAhead();

void RegisterJPEGImage();

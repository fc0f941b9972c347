/*
 * Keeps a bitmap's pixels in a QImage of 32-bit RGB words whose size mirrors FWidth and FHeight,
 * and lends a lazily begun QPainter through its canvas. Every path that hands out pixels, resizes,
 * copies or draws first calls EndPaint, so no painter stays active while the image is touched
 * directly; the canvas begins painting again on its next use. The device pixel ratio belongs to
 * the bitmap and is stamped onto each new image.
 */
#include "bitmap.h"

#include "platform/objects/exception.h"
#include "qt_util.h"

#include <QImage>
#include <QPainter>
#include <utility>

// The canvas of a bitmap: a painter begun on first use and ended before the pixels are touched directly.
class TBitmap::TBitmapCanvas : public TCanvas {
public:
    explicit TBitmapCanvas(TBitmap& owner) : FOwner(owner) {}
    ~TBitmapCanvas() override { End(); }
    QPainter* Painter() override {
        // An empty bitmap has a null image, so no painter is offered and callers get nullptr.
        if (FOwner.Empty()) return nullptr;
        // Begun only on the first use after the last End, so a run of drawing calls shares one
        // painter.
        if (!FPainter.isActive()) FPainter.begin(FOwner.FImage.get());
        return &FPainter;
    }
    void End() {
        if (FPainter.isActive()) FPainter.end();
    }

private:
    TBitmap& FOwner;
    QPainter FPainter;
};

namespace {
EOutOfResources OutOfMemoryFor(int width, int height) {
    return EOutOfResources("Out of memory for a bitmap of " + std::to_string(width) + " x " + std::to_string(height) +
                           " pixels");
}
} // namespace

TBitmap::TBitmap() : FImage(std::make_unique<QImage>()) {}

// The canvas goes first, ending its painter while the image still exists.
TBitmap::~TBitmap() { FCanvas.reset(); }

void TBitmap::EndPaint() const {
    if (FCanvas) FCanvas->End();
}

void TBitmap::SetSize(int width, int height) { Resize(width, height, true); }

void TBitmap::SetSizeForOverwrite(int width, int height) { Resize(width, height, false); }

void TBitmap::Resize(int width, int height, bool clear) {
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    // The same size returns at once, so SetSize to the current size keeps the pixels rather than
    // clearing them.
    if (width == FWidth && height == FHeight) return;
    EndPaint();
    // A zero side stores a null image but keeps the other side: SetSize(10, 0) leaves FWidth 10
    // and FHeight 0, and Empty is true.
    if (width == 0 || height == 0) {
        *FImage = QImage();
    } else {
        QImage image(width, height, QImage::Format_RGB32);
        // A null image here means the allocation failed.
        if (image.isNull()) throw OutOfMemoryFor(width, height);
        if (clear) image.fill(Qt::white);
        image.setDevicePixelRatio(FPixelRatio);
        *FImage = std::move(image);
    }
    FWidth = width;
    FHeight = height;
}

std::uint32_t* TBitmap::ScanLine(int y) {
    if (y < 0 || y >= FHeight) throw Exception("Scan line index out of range");
    EndPaint();
    return reinterpret_cast<std::uint32_t*>(FImage->scanLine(y));
}

const std::uint32_t* TBitmap::ScanLine(int y) const {
    if (y < 0 || y >= FHeight) throw Exception("Scan line index out of range");
    EndPaint();
    // Reading through the const image uses constScanLine, which does not detach a shared QImage as
    // scanLine may.
    return reinterpret_cast<const std::uint32_t*>(std::as_const(*FImage).constScanLine(y));
}

TBitmap::TRows<std::uint32_t> TBitmap::Rows() {
    if (FWidth <= 0 || FHeight <= 0) return {};
    EndPaint();
    // The stride is bytes per line over four, the size of one pixel word, so any padding at the
    // end of a row is still stepped over.
    return {reinterpret_cast<std::uint32_t*>(FImage->bits()), FImage->bytesPerLine() / 4};
}

TBitmap::TRows<const std::uint32_t> TBitmap::Rows() const {
    if (FWidth <= 0 || FHeight <= 0) return {};
    EndPaint();
    return {reinterpret_cast<const std::uint32_t*>(std::as_const(*FImage).constBits()), FImage->bytesPerLine() / 4};
}

TColor TBitmap::Pixel(int x, int y) const {
    if (x < 0 || x >= FWidth || y < 0 || y >= FHeight) return clNone;
    std::uint32_t p = ScanLine(y)[x];
    // The alpha byte is dropped: 0xFF336699 gives RGB(0x33, 0x66, 0x99).
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

void TBitmap::SetPixel(int x, int y, TColor c) {
    if (x < 0 || x >= FWidth || y < 0 || y >= FHeight) return;
    // ColorToRGB runs first, and the word stored always has alpha 0xFF.
    TColor rgb = ColorToRGB(c);
    ScanLine(y)[x] = 0xFF000000u | (static_cast<std::uint32_t>(GetRValue(rgb)) << 16) |
                     (static_cast<std::uint32_t>(GetGValue(rgb)) << 8) | static_cast<std::uint32_t>(GetBValue(rgb));
}

void TBitmap::Assign(const TBitmap& Source) {
    if (&Source == this) return;
    EndPaint();
    *FImage = Source.Image().copy();
    // This bitmap keeps its own ratio rather than taking the source's.
    FImage->setDevicePixelRatio(FPixelRatio);
    FWidth = Source.FWidth;
    FHeight = Source.FHeight;
}

void TBitmap::TakePixels(TBitmap& Source) {
    if (&Source == this) return;
    EndPaint();
    Source.EndPaint();
    *FImage = std::move(*Source.FImage);
    *Source.FImage = QImage();
    FImage->setDevicePixelRatio(FPixelRatio);
    FWidth = std::exchange(Source.FWidth, 0);
    FHeight = std::exchange(Source.FHeight, 0);
}

void TBitmap::AssignScaled(const TBitmap& Source, int width, int height) {
    if (width <= 0 || height <= 0 || Source.Image().isNull()) {
        SetSize(0, 0);
        return;
    }
    EndPaint();
    // Converted to RGB32 after smoothing, so the word layout that the scan lines assume holds for
    // the result too.
    QImage scaled = Source.Image().scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_RGB32);
    if (scaled.isNull()) throw OutOfMemoryFor(width, height);
    scaled.setDevicePixelRatio(FPixelRatio);
    *FImage = std::move(scaled);
    FWidth = width;
    FHeight = height;
}

void TBitmap::SetPixelRatio(double ratio) {
    // Written as !(ratio > 0) so that NaN is refused along with zero and negative ratios.
    if (!(ratio > 0) || ratio == FPixelRatio) return;
    EndPaint();
    FPixelRatio = ratio;
    FImage->setDevicePixelRatio(ratio);
}

TCanvas& TBitmap::Canvas() {
    if (!FCanvas) FCanvas = std::make_unique<TBitmapCanvas>(*this);
    return *FCanvas;
}

void TBitmap::Draw(TCanvas& canvas, const TRect& rect) {
    QPainter* p = canvas.Painter();
    if (!p || Empty()) return;
    EndPaint();
    // Drawn unscaled at the rect's top-left when the sizes match; otherwise stretched into the
    // rect.
    if (rect.Width() == FWidth && rect.Height() == FHeight)
        p->drawImage(rect.Left, rect.Top, *FImage);
    else
        p->drawImage(ToQRect(rect), *FImage);
}

std::unique_ptr<TGraphic> TBitmap::Clone() const {
    auto copy = std::make_unique<TBitmap>();
    EndPaint();
    *copy->FImage = FImage->copy();
    copy->FWidth = FWidth;
    copy->FHeight = FHeight;
    copy->SetTransparent(Transparent());
    return copy;
}

// Any description carrying bitmap data fails to read here.
void TBitmap::ReadData(const std::vector<std::uint8_t>&, size_t) {
    throw EReadError("Bitmap data in a description is not supported");
}

const QImage& TBitmap::Image() const {
    EndPaint();
    return *FImage;
}

QImage& TBitmap::Image() {
    EndPaint();
    return *FImage;
}

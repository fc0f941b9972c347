// The board image: centring, the design position, the picture's rectangle and its change handling.
#include "setupctrls/board/board_image.h"

#include "platform/graphics/bitmap.h"
#include "platform/forms/form.h"
#include "platform/graphics/jpeg_image.h"
#include "platform/objects/reader.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class TSpyBoardImage : public TBoardImage {
public:
    using TBoardImage::TBoardImage;
    // Counts the call and then forwards it, so the real repaint still happens.
    void Invalidate() override {
        ++Invalidations;
        TBoardImage::Invalidate();
    }
    void Paint() override {
        // Only the first paint records a position; later paints still add to the count.
        if (++Paints == 1) FirstPaintedAt = {Left(), Top()};
        TBoardImage::Paint();
    }
    int Invalidations = 0;
    int Paints = 0;
    TPoint FirstPaintedAt{-1, -1}; // where the image was when its first paint began
};

// The bitmap only gets a size and no pixel is set, because these tests use only its dimensions.
std::unique_ptr<TPicture> PictureOfSize(int w, int h) {
    auto picture = std::make_unique<TPicture>();
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(w, h);
    picture->SetGraphic(std::move(bitmap));
    return picture;
}

// The image has CenterOnForm on by default and no picture until a test sets one.
class BoardImageTest : public testing::Test {
protected:
    BoardImageTest() {
        Parent = new TPanel(&Owner);
        Image = new TSpyBoardImage(&Owner);
        Image->SetParent(Parent);
        Image->SetAutoSize(false);
        Image->SetBounds(134, 34, 600, 561);
    }
    TComponent Owner{nullptr};
    TPanel* Parent;
    TSpyBoardImage* Image;
};

TEST_F(BoardImageTest, CreatedWithItsInitialValues) {
    // Has no owner and no parent, so the values checked are exactly the ones the constructor sets.
    TSpyBoardImage fresh(nullptr);
    EXPECT_EQ(fresh.Width(), 105);
    EXPECT_EQ(fresh.Height(), 105);
    EXPECT_TRUE(fresh.AutoSize());
    EXPECT_TRUE(fresh.Scale());
    EXPECT_TRUE(fresh.CenterOnForm());
    EXPECT_FALSE(fresh.Stretch());
    EXPECT_FALSE(fresh.Center());
    EXPECT_FALSE(fresh.Transparent());
    EXPECT_EQ(fresh.First(), nullptr);
    EXPECT_EQ(fresh.Menu(), nullptr);
    EXPECT_EQ(fresh.Color(), clBtnFace);
    EXPECT_EQ(fresh.Invalidations, 0); // the picture handler does not run while constructing
}

TEST_F(BoardImageTest, CentresInTheParentTruncatingTowardZero) {
    struct Case {
        int ParentWidth, ParentHeight, Left, Top;
    } cases[] = {
        {1000, 800, 200, 119}, // (800 - 561) / 2 = 119.5
        {595, 561, -2, 0},     // -5 / 2 truncates to -2: the picture overhangs both sides
        {600, 500, 0, -30},    // -61 / 2 truncates to -30
        {599, 560, 0, 0},      // -1 / 2 truncates to 0
    };
    // Each paint centres the image again for the parent's current size. For example, (1000 − 600)
    // / 2 = 200.
    for (const Case& c : cases) {
        Parent->SetBounds(0, 0, c.ParentWidth, c.ParentHeight);
        Image->Paint();
        EXPECT_EQ(Image->Left(), c.Left) << c.ParentWidth;
        EXPECT_EQ(Image->Top(), c.Top) << c.ParentHeight;
    }
    // The design position is still 134, 34, the place the image had at its first paint, even after
    // four moves.
    EXPECT_EQ(Image->DesignLeft(), 134);
    EXPECT_EQ(Image->DesignTop(), 34);
}

TEST_F(BoardImageTest, WithoutCenterOnFormStaysButStillCapturesTheDesignPosition) {
    Image->SetCenterOnForm(false);
    Parent->SetBounds(0, 0, 1000, 800);
    Image->Paint();
    EXPECT_EQ(Image->Left(), 134);
    EXPECT_EQ(Image->Top(), 34);
    EXPECT_EQ(Image->DesignLeft(), 134);
    EXPECT_EQ(Image->DesignTop(), 34);
    Image->SetBounds(10, 20, 600, 561);
    Image->Paint();
    EXPECT_EQ(Image->DesignLeft(), 134); // only the first paint records it
    EXPECT_EQ(Image->DesignTop(), 34);
}

TEST_F(BoardImageTest, DestRectStretchesCentresOrKeepsTheNaturalSize) {
    Image->SetPicture(*PictureOfSize(100, 50));
    // Without Center or Stretch, the picture sits at the top-left corner at its natural size.
    EXPECT_EQ(Image->DestRect(), (TRect{0, 0, 100, 50}));
    Image->SetCenter(true);
    // Bounds takes a width and height, while TRect takes right and bottom edges. Here (600 − 100)
    // / 2 = 250 and (561 − 50) / 2 = 255.5, which truncates to 255.
    EXPECT_EQ(Image->DestRect(), Bounds(250, 255, 100, 50));
    Image->SetPicture(*PictureOfSize(700, 600));
    // (600 − 700) / 2 = −50 and (561 − 600) / 2 = −19.5, which truncates to −19.
    EXPECT_EQ(Image->DestRect(), Bounds(-50, -19, 700, 600)); // clipped on both sides
    Image->SetStretch(true);
    // Stretch fills the whole control and overrides Center.
    EXPECT_EQ(Image->DestRect(), (TRect{0, 0, 600, 561}));
}

TEST_F(BoardImageTest, AutoSizeTakesThePictureSizeAndKeepsThePlace) {
    Image->SetBounds(134, 34, 105, 105);
    Image->SetPicture(*PictureOfSize(600, 561));
    EXPECT_EQ(Image->BoundsRect(), Bounds(134, 34, 105, 105)); // AutoSize is off
    Image->SetAutoSize(true);
    // The picture is set again after AutoSize is turned on, and the size is checked after that
    // second call.
    Image->SetPicture(*PictureOfSize(600, 561));
    // The width and height follow the picture, while left and top stay at 134, 34.
    EXPECT_EQ(Image->BoundsRect(), Bounds(134, 34, 600, 561));
}

TEST_F(BoardImageTest, SettersWithTheCurrentValueChangeNothing) {
    Image->SetPicture(*PictureOfSize(600, 561));
    TBoardImage* image = Image;
    struct Case {
        const char* Name;
        std::function<void(bool)> Set;
        bool Current;
    } cases[] = {{"Stretch", [image](bool v) { image->SetStretch(v); }, false},
                 {"Center", [image](bool v) { image->SetCenter(v); }, false},
                 {"Transparent", [image](bool v) { image->SetTransparent(v); }, false},
                 {"Scale", [image](bool v) { image->SetScale(v); }, true}};
    for (const Case& c : cases) {
        // The counter is reset for each case, so the one-invalidation check counts only this
        // setter.
        Image->Invalidations = 0;
        c.Set(c.Current);
        EXPECT_EQ(Image->Invalidations, 0) << c.Name;
        // Setting the opposite value must invalidate exactly once.
        c.Set(!c.Current);
        EXPECT_EQ(Image->Invalidations, 1) << c.Name;
        // Puts the default back, so later cases start from the same state.
        c.Set(c.Current);
    }
}

TEST_F(BoardImageTest, OpaqueOnlyWhenThePictureCoversTheControl) {
    EXPECT_TRUE(Image->ControlStyle().Contains(csOpaque)); // as every panel starts
    // A 100 × 50 picture at its natural size leaves most of the 600 × 561 control uncovered.
    Image->SetPicture(*PictureOfSize(100, 50));
    EXPECT_FALSE(Image->ControlStyle().Contains(csOpaque));
    Image->SetStretch(true);
    // Stretching makes the picture cover the whole control again.
    EXPECT_TRUE(Image->ControlStyle().Contains(csOpaque));
    Image->SetStretch(false);
    Image->SetPicture(*PictureOfSize(600, 561));
    EXPECT_TRUE(Image->ControlStyle().Contains(csOpaque));
    // With an empty picture, nothing covers the control.
    Image->SetPicture(TPicture());
    EXPECT_FALSE(Image->ControlStyle().Contains(csOpaque));
}

TEST_F(BoardImageTest, CanAutoSizeProposesThePictureSizeAlongTheFreeDirections) {
    Image->SetPicture(*PictureOfSize(300, 200));
    struct Case {
        TAlign Align;
        int Width, Height;
    } cases[] = {{alNone, 300, 200}, {alLeft, 300, 7}, {alRight, 300, 7},
                 {alTop, 9, 200},    {alBottom, 9, 200}, {alClient, 9, 7}};
    for (const Case& c : cases) {
        Image->SetAlign(c.Align);
        // Starts from 9 and 7 so that a direction the alignment fixes shows up unchanged. For
        // example, alLeft takes the width 300 but keeps the height at 7.
        int w = 9, h = 7;
        EXPECT_TRUE(Image->CanAutoSize(w, h));
        EXPECT_EQ(w, c.Width);
        EXPECT_EQ(h, c.Height);
    }
}

// On a real window: the parent's outer size decides; the image is centred before its first paint
// (a first frame never shows it in its design place) and follows every resize.
TEST(BoardImageOnAForm, CentresOnTheWindowsOuterSizeAndFollowsResizing) {
    TComponent owner(nullptr);
    auto* form = new TForm(&owner);
    auto* image = new TSpyBoardImage(&owner);
    image->SetParent(form);
    image->SetAutoSize(false);
    image->SetBounds(134, 34, 600, 561);
    image->SetStretch(true);
    image->SetPicture(*PictureOfSize(600, 561));
    form->SetBounds(10, 10, 900, 700);
    form->SetVisible(true);
    // WaitUntil reports whether the condition became true. The condition needs both a paint and
    // the centred left edge.
    ASSERT_TRUE(WaitUntil([&] { return image->Paints > 0 && image->Left() == (form->Width() - 600) / 2; }));
    EXPECT_EQ(image->Top(), (form->Height() - 561) / 2);
    // The first paint already happened at the centred place, which shows the image was moved
    // before it was ever drawn.
    EXPECT_EQ(image->FirstPaintedAt.X, image->Left());
    EXPECT_EQ(image->FirstPaintedAt.Y, image->Top());
    EXPECT_EQ(image->DesignLeft(), 134);
    EXPECT_EQ(image->DesignTop(), 34);
    const int paints = image->Paints;
    // The form is resized while visible.
    form->SetBounds(10, 10, 1001, 801);
    // The paint count is unchanged right after the resize, yet left and top already match the new
    // size, so repositioning does not wait for a paint.
    EXPECT_EQ(image->Paints, paints);
    EXPECT_EQ(image->Left(), (form->Width() - 600) / 2);
    EXPECT_EQ(image->Top(), (form->Height() - 561) / 2);
    EXPECT_EQ(image->DesignLeft(), 134);
    form->SetVisible(false);
}

TEST(BoardImageOnAForm, DamagedPhotographIsReportedOnceAndTheWindowStaysUsable) {
    TExceptionRecorder recorder;
    TComponent owner(nullptr);
    auto* form = new TForm(&owner);
    auto* image = new TSpyBoardImage(&owner);
    image->SetParent(form);
    image->SetAutoSize(false);
    image->SetBounds(0, 0, 200, 100);
    image->SetStretch(true);
    auto jpeg = std::make_unique<TJPEGImage>();
    // Bytes that the JPEG decoder rejects when the picture is drawn.
    jpeg->LoadFromBytes({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0});
    image->Picture().SetGraphic(std::move(jpeg));
    form->SetVisible(true);
    ASSERT_TRUE(WaitUntil([&] { return !recorder.Messages().empty(); }));
    // rfind with position 0 returns 0 only when the message starts with "JPEG error #".
    EXPECT_EQ(recorder.Messages()[0].rfind("JPEG error #", 0), 0u) << recorder.Messages()[0];
    int paints = image->Paints;
    // Forces at least one more paint of the same broken picture before the messages are counted
    // again.
    image->Invalidate();
    ASSERT_TRUE(WaitUntil([&] { return image->Paints > paints; }));
    EXPECT_EQ(recorder.Messages().size(), 1u); // a broken picture is not reported at every paint
    EXPECT_TRUE(form->Visible());
    // Close hides the form, which shows the window still responds after the error.
    form->Close();
    EXPECT_FALSE(form->Visible());
}

} // namespace

// Forms whose windows the window manager has not framed yet (the platform reports a frame of 0):
// the frame last seen on a framed window stands, and no 0 is ever stored in its place. The tests
// run with --unframed.
#include "platform/forms/form.h"
#include "platform/forms/screen.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

namespace {

TEST(UnframedForm, ShowsAgainKeepTheFrameLastSeenAndTheClientSize) {
    const TRect toolFrame{3, 22, 3, 3};
    Screen->NoteFrameMargins(true, toolFrame); // as seen on a framed tool window earlier
    TComponent owner(nullptr);
    auto* popup = new TForm(&owner);
    popup->SetBorderStyle(bsSizeToolWin);
    popup->SetClientWidth(313);
    popup->SetClientHeight(206);
    popup->SetConstraints({popup->Width(), popup->Height(), 0, 0});
    ASSERT_EQ(popup->Width(), 313 + 6);
    ASSERT_EQ(popup->Height(), 206 + 25);
    for (int i = 0; i < 12; ++i) {
        popup->ShowForm();
        ProcessEventsFor(1);
        EXPECT_EQ(popup->ClientWidth(), 313) << "show " << i;
        EXPECT_EQ(popup->ClientHeight(), 206) << "show " << i;
        EXPECT_EQ(popup->Width(), 313 + 6) << "show " << i;
        EXPECT_EQ(popup->Height(), 206 + 25) << "show " << i;
        EXPECT_EQ(popup->FrameMargins(), toolFrame) << "show " << i;
        popup->Close();
    }
    EXPECT_EQ(Screen->FrameMargins(true), toolFrame) << "a frame of 0 from an unframed window was stored";

    // A later window of the same kind is sized with the frame seen, not with none.
    auto* later = new TForm(&owner);
    later->SetBorderStyle(bsSizeToolWin);
    later->SetClientWidth(233);
    EXPECT_EQ(later->Width(), 233 + 6);
}

} // namespace

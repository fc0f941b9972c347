// A small board for the board-view tests: a window captioned "Setup" with File and Help menus,
// a board image over a grey picture, and helpers to add circles and panels.
#pragma once

#include "platform/graphics/bitmap.h"
#include "platform/forms/form.h"
#include "platform/controls/menus.h"
#include "platform/forms/screen.h"
#include "setupctrls/board/board_highlight.h"
#include "setupctrls/board/board_image.h"
#include "setupctrls/board/popup_form.h"
#include "setupctrls/settings/radio_panel.h"
#include "platform/controls/std_controls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// How the mouse and the popups are driven: by the notices the platform sends.
inline int PopupCount() {
    int n = 0;
    for (int i = 0; i < Screen->FormCount(); ++i) n += Screen->Forms(i)->ClassName() == "TPopupForm";
    return n;
}

// Sends the enter notice straight to the control instead of moving the cursor, so the cursor stays
// where it was last parked.
inline void Enter(TBoardHighlight* c) { c->Perform(CM_MOUSEENTER, 0, 0); }
// The mouse leaves for a place far from every window, or into the popup.
inline void LeaveElsewhere(TBoardHighlight* c) {
    // The cursor is placed before the leave notice is sent, so whatever handles that notice reads
    // this far-off position and not one over a window.
    Screen->SetCursorPos({1279, 1023});
    c->Perform(CM_MOUSELEAVE, 0, 0);
}
inline void LeaveInto(TBoardHighlight* c, TPopupForm* popup) {
    // Five pixels right of and below the popup's top-left corner, which is inside it for any popup
    // larger than that.
    Screen->SetCursorPos({popup->Left() + 5, popup->Top() + 5});
    c->Perform(CM_MOUSELEAVE, 0, 0);
}


// Builds one board per test, so every test starts from the same layout with no circles, no panels
// and the cursor parked away from it.
class BoardFixture : public testing::Test {
protected:
    BoardFixture() {
        // Each component is created with Owner as its owner, and the fixture keeps only raw
        // pointers to them.
        Form = new TForm(&Owner);
        Form->SetName("MainForm");
        Form->SetCaption("Setup");
        Menu = new TMainMenu(&Owner);
        Menu->SetName("MainMenu1");
        File = AddMenu("File1", "&File");
        Help = AddMenu("Help1", "&Help");
        Form->SetMenu(Menu);
        Board = new TBoardImage(&Owner);
        Board->SetName("BoardImage1");
        Board->SetParent(Form);
        Board->SetAutoSize(false);
        // Exactly the size of the grey bitmap below, so stretching the picture leaves it at its
        // natural size.
        Board->SetBounds(134, 34, 600, 561);
        // With centring off, the board stays at 134, 34 whatever size the form has.
        Board->SetCenterOnForm(false);
        Board->SetStretch(true);
        auto picture = std::make_unique<TPicture>();
        auto grey = std::make_unique<TBitmap>();
        grey->SetSize(600, 561);
        // Every pixel is set one at a time; 600 × 561 = 336,600 calls per fixture.
        for (int y = 0; y < 561; ++y)
            for (int x = 0; x < 600; ++x) grey->SetPixel(x, y, RGB(128, 128, 128));
        picture->SetGraphic(std::move(grey));
        Board->SetPicture(*picture);
        Board->SetMenu(Menu);
        Board->Paint(); // records the design position
        // Parks the cursor away from the board, so no highlight starts under it.
        Screen->SetCursorPos({1279, 1023});
    }

    TMenuItem* AddMenu(const char* name, const char* caption) {
        auto* item = new TMenuItem(&Owner);
        item->SetName(name);
        item->SetCaption(caption);
        Menu->Items()->Add(item);
        return item;
    }

    // Panels default to a single line of text when no lines are given.
    TRadioPanel* AddPanel(const char* name, TRect bounds, std::vector<std::string> lines = {"Some text"}) {
        auto* panel = new TRadioPanel(&Owner);
        panel->SetName(name);
        panel->SetParent(Form);
        // Converts the TRect's right and bottom edges into the width and height that SetBounds
        // takes.
        panel->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        panel->SetLines(lines);
        return panel;
    }

    // With paint set to false, the circle is never painted, so tests can look at it in its
    // unpainted state.
    TBoardHighlight* AddCircle(const std::string& title, THighlightType type, TRect bounds,
                               TRadioPanel* panel = nullptr, bool paint = true) {
        auto* circle = new TBoardHighlight(&Owner);
        circle->SetParent(Board);
        circle->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        circle->SetHighlightType(type);
        circle->SetTitle(title);
        circle->SetRadioPanel(panel);
        if (paint) circle->Paint();
        return circle;
    }

    // Returns the captions in menu order, including any '&' accelerator marks.
    std::vector<std::string> Captions(TMenuItem* item) const {
        std::vector<std::string> out;
        for (int i = 0; i < item->Count(); ++i) out.push_back(item->Items(i)->Caption());
        return out;
    }

    // Both captions must match exactly, so kind must be written as "&File" or "&Help". The first
    // match wins, and nullptr means no such entry exists.
    TMenuItem* Entry(const std::string& kind, const std::string& title) const {
        for (int k = 0; k < Menu->Items()->Count(); ++k) {
            TMenuItem* m = Menu->Items()->Items(k);
            if (m->Caption() != kind) continue;
            for (int i = 0; i < m->Count(); ++i)
                if (m->Items(i)->Caption() == title) return m->Items(i);
        }
        return nullptr;
    }

    // Declared before the pointers, so it is built first and destroyed last.
    TComponent Owner{nullptr};
    TForm* Form;
    TMainMenu* Menu;
    TMenuItem* File;
    TMenuItem* Help;
    TBoardImage* Board;
};

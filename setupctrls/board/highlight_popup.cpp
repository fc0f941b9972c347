// The popup of a circle and the guided tour through the circles of a kind.
#include "board_highlight.h"

#include "board_image.h"
#include "popup_form.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/controls/menus.h"
#include "platform/forms/screen.h"
#include "platform/controls/std_controls.h"
#include "setupctrls/settings/radio_panel.h"

#include <algorithm>

void TBoardHighlight::ShowPopup() {
    if (FPopup) {
        if (!FPopup->Visible()) FPinned = false;
        FPopup->ShowForm();
        return;
    }
    // Another member of the group built the group's popup already; it shows it when the relay reaches it.
    for (TBoardHighlight* member : Group())
        if (member != this && member->FPopup) return;

    auto* popup = new TPopupForm(this);
    FPopup = popup;
    popup->SetHighlight(this);
    popup->SetAutoScroll(false);
    popup->SetBorderStyle(bsSizeToolWin);
    popup->SetFormStyle(fsStayOnTop);
    FPinned = false;

    int memoHeight = 58, l0 = 0, t0 = 0;
    if (FRadioPanel) {
        memoHeight = FRadioPanel->MemoHeight();
        popup->OnActivate = FRadioPanel->OnActivate;
        popup->OnDeactivate = FRadioPanel->OnDeactivate;
        l0 = FRadioPanel->Left();
        t0 = FRadioPanel->Top();
        FRadioPanel->SetBounds(0, 0, FRadioPanel->Width(), FRadioPanel->Height());
        FRadioPanel->SetVisible(true);
        popup->SetClientWidth(FRadioPanel->Width());
        popup->SetClientHeight(FRadioPanel->Height() + memoHeight + 51);
        FRadioPanel->SetParent(popup);
        FRadioPanel->SetAnchors(FRadioPanel->FinalAnchors());
        FRadioPanel->SetHosted(true);
    } else {
        popup->SetWidth(194);
        popup->SetHeight(141);
    }
    popup->SetCaption(FPopupCaption);
    popup->SetWidth(std::max(194, popup->Width()));
    popup->SetHeight(std::max(122, popup->Height()));
    popup->SetConstraints({popup->Width(), popup->Height(), 0, 0});
    popup->SetTag(static_cast<int>(FHighlightType));
    popup->SetPosition(poDesigned);

    // Placed where the panel was described, moved as far as the board image has moved since it
    // was loaded; the result is taken as a screen position as it stands.
    int dx = 0, dy = 0;
    if (auto* board = dynamic_cast<TBoardImage*>(Parent())) {
        dx = board->DesignLeft() - l0;
        dy = board->DesignTop() - t0;
    }
    if (!FRadioPanel) {
        dx = 0;
        dy = -(Parent() ? Parent()->Height() : 0) - 38;
    }
    int parentLeft = Parent() ? Parent()->Left() : 0, parentTop = Parent() ? Parent()->Top() : 0;
    popup->SetLeft(parentLeft - dx);
    popup->SetTop(parentTop - dy);
    popup->OnClose = TCloseEvent::Of<&TBoardHighlight::PopupClosed>(this);
    popup->OnHide = TNotifyEvent::Of<&TBoardHighlight::PopupHidden>(this);

    const int cw = popup->ClientWidth(), ch = popup->ClientHeight();
    auto* status = new TStatusBar(popup);
    status->SetName("PopupStatus");
    status->SetParent(popup);
    status->SetAlign(alNone);
    status->SetBounds(0, ch - 19, cw, 19);
    status->SetAnchors({akLeft, akRight, akBottom});
    status->AddPanel().Bevel = pbNone;
    popup->PopupStatus = status;

    auto button = [&](const char* name, const char* caption, int left, TAnchors anchors, TNotifyEvent click) {
        auto* b = new TButton(popup);
        b->SetName(name);
        b->SetParent(popup);
        b->SetCaption(caption);
        b->SetBounds(left, ch - 44, 58, 25);
        b->SetAnchors(anchors);
        b->OnClick = click;
        return b;
    };
    popup->PreviousButton = button("PreviousButton", "Previous", 6, {akLeft, akBottom},
                                   TNotifyEvent::Of<&TBoardHighlight::PreviousClick>(this));
    popup->NextButton =
        button("NextButton", "Next", (cw - 58) / 2, {akBottom}, TNotifyEvent::Of<&TBoardHighlight::NextClick>(this));
    popup->DoneButton = button("DoneButton", "Done", cw - 64, {akRight, akBottom},
                               TNotifyEvent::Of<&TBoardHighlight::DoneClick>(this));
    // Esc closes the popup as Done does.
    popup->DoneButton->SetCancel(true);

    auto* memo = new TMemo(popup);
    memo->SetName("StatusMemo");
    memo->SetParent(popup);
    memo->SetReadOnly(true);
    memo->SetScrollBars(ssVertical);
    memo->SetBounds(6, popup->DoneButton->Top() - 6 - memoHeight, cw - 12, memoHeight);
    memo->SetAnchors({akLeft, akTop, akRight, akBottom});
    memo->Clear();
    popup->StatusMemo = memo;
    if (FRadioPanel) {
        memo->SetLines(FRadioPanel->Lines());
        FRadioPanel->SetStatusMemo(memo);
    }

    // Kept on the screen.
    if (popup->Left() < 0)
        popup->SetLeft(0);
    else if (popup->Left() + popup->Width() > Screen->Width())
        popup->SetLeft(Screen->Width() - popup->Width());
    if (popup->Top() < 0)
        popup->SetTop(0);
    else if (popup->Top() + popup->Height() > Screen->Height())
        popup->SetTop(Screen->Height() - popup->Height());

    popup->ShowForm();
    // The keyboard starts on the panel's controls; a panel that has none is its text, which the
    // popup's text area shows (and a screen reader reads), so that Return presses no button.
    if (FRadioPanel) {
        if (!popup->FocusControl(FRadioPanel)) popup->FocusControl(memo);
    } else {
        popup->FocusControl(popup->DoneButton);
    }
}

void TBoardHighlight::PopupClosed(TObject*, TCloseAction&) {
    CheckMenuEntry(false);
    if (FPopup) FPopup->SetCloseOnLeave(false);
    Unlight();
    if (ParentIsBoardImage())
        for (TBoardHighlight* member : Group()) member->Unlight();
}

// Told once the popup is off the screen, when the circles no longer stand pinned: a screen reader
// hears the state they have now ("not checked"), not the one they had while it closed.
void TBoardHighlight::PopupHidden(TObject*) { AnnouncePinning(); }

// Done, or Esc in the popup. Whoever worked in the popup goes back to its circle on the board: the
// main window is asked for the keyboard while the popup still has it, and the popup closes after,
// so that the manager never hands the keyboard to a window of its own choice in between.
void TBoardHighlight::DoneClick(TObject*) {
    if (!FPopup) return;
    const bool wasActive = FPopup->Active();
    if (wasActive) FocusOnBoard();
    FPopup->Close();
    if (wasActive && FPopup && FPopup->Visible()) FPopup->SetFocus(); // the close was refused
}

void TBoardHighlight::PreviousClick(TObject*) { StepTour(-1); }

void TBoardHighlight::NextClick(TObject*) { StepTour(+1); }

// Closes this popup and opens and pins the neighbouring entry of the kind menu, wrapping round.
void TBoardHighlight::StepTour(int Step) {
    if (!FMainMenu) return;
    TMenuItem* bar = FMainMenu->Items();
    for (int k = 0; k < bar->Count(); ++k) {
        TMenuItem* kind = bar->Items(k);
        if (kind->Caption() != KindCaption()) continue;
        for (int i = 0; i < kind->Count(); ++i) {
            if (kind->Items(i)->Caption() != FTitle) continue;
            int n = kind->Count();
            TMenuItem* target = kind->Items(Step > 0 ? (i == n - 1 ? 0 : i + 1) : (i == 0 ? n - 1 : i - 1));
            // The neighbour's popup is asked for the keyboard while this one, which has it, is
            // still on the screen, and this one closes after: a manager that sees the active
            // window go first hands the keyboard to the main window, and may then refuse it to
            // a popup that asks later (one that was open already, above all). The only entry of
            // its kind closes first and shows again, pinned.
            const bool only = target == kind->Items(i);
            if (only && FPopup) FPopup->Close();
            TPopupForm* closing = !only && FPopup && FPopup->Visible() ? FPopup : nullptr;
            if (target->OnClick) target->OnClick(this);
            if (closing && closing == FPopup && closing->Visible()) closing->Close();
            return;
        }
    }
}

// A circle to the keyboard and to assistive technology: focusable on the board, read out by its
// title and kind, pressed by Return or Space or the one accessible action.
#include "board_highlight.h"

#include "highlight_kind.h"
#include "popup_form.h"

// A circle takes the keyboard only while it has a parent and is shown and enabled; FocusOnBoard
// checks this first.
bool TBoardHighlight::Focusable() const { return Parent() && Visible() && Enabled(); }

// Without a name of its own, the circle is read out by its popup caption.
std::string TBoardHighlight::AccessibleName() const {
    std::string name = TGraphicControl::AccessibleName();
    return name.empty() ? FPopupCaption : name;
}

// This is the kind's word, with ", pinned" added while the group's popup stays pinned.
std::string TBoardHighlight::AccessibleDescription() const {
    std::string words = KindOf(FHighlightType).Word;
    if (PopupPinned()) words += ", pinned";
    return words;
}

// The circle is always checkable, and checked exactly while PopupPinned holds.
TAccessibleState TBoardHighlight::AccessibleState() const {
    TAccessibleState state{asCheckable};
    if (PopupPinned()) state.Include(asChecked);
    return state;
}

// Pinning is per group: one member with a visible, pinned popup makes every member read as pinned.
bool TBoardHighlight::PopupPinned() const {
    for (TBoardHighlight* member : Group())
        if (member->FPopup && member->FPinned && member->FPopup->Visible()) return true;
    return false;
}

// Toggles: opens pinned when nothing in the group is pinned, otherwise closes only the first
// visible popup found.
void TBoardHighlight::Press() {
    if (!PopupPinned()) {
        OpenPinned();
        return;
    }
    for (TBoardHighlight* member : Group())
        if (member->FPopup && member->FPopup->Visible()) {
            member->FPopup->Close();
            return;
        }
}

void TBoardHighlight::OpenPinned() {
    // Pinning is wrapped in an enter and a leave, as the mouse would pass over the circle.
    Perform(CM_MOUSEENTER, 0, 0);
    PinPopup();
    Perform(CM_MOUSELEAVE, 0, 0);
}

void TBoardHighlight::FocusOnBoard() {
    TWinControl* board = Parent();
    if (!board || !Focusable()) return;
    auto* focused = dynamic_cast<TBoardHighlight*>(board->FocusedChild());
    // Focus moves only if no circle of this group holds it already.
    if (!focused || !InGroupOf(focused)) board->SetFocusedChild(this);
    TWinControl* top = board;
    while (top->Parent()) top = top->Parent();
    if (auto* form = dynamic_cast<TForm*>(top)) form->SetFocus();
    if (board->CanFocus()) board->SetFocus();
}

void TBoardHighlight::AnnouncePinning() {
    for (TBoardHighlight* member : Group()) {
        member->AccessibleChanged(acState);
        member->AccessibleChanged(acDescription);
    }
}

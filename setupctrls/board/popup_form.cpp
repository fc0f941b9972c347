#include "popup_form.h"

#include "board_highlight.h"
#include "platform/forms/screen.h"
#include "platform/controls/std_controls.h"

TPopupForm::TPopupForm(TComponent* AOwner) : TForm(AOwner) {}

std::string TPopupForm::AccessibleDescription() const {
    const std::string own = TForm::AccessibleDescription();
    return own.empty() && StatusMemo ? StatusMemo->Text() : own;
}

TPopupForm::~TPopupForm() { FHighlight = nullptr; }

bool TPopupForm::CursorInside() const {
    TPoint p = Screen->CursorPos();
    return Bounds(0, 0, Width(), Height()).Contains({p.X - Left(), p.Y - Top()});
}

void TPopupForm::SetCloseOnLeave(bool Value) {
    FCloseOnLeave = Value;
    if (Value) WindowMouseLeft();
}

void TPopupForm::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case CM_MOUSELEAVE: CMMouseLeave(Message); break;
    default: TForm::WndProc(Message); break;
    }
}

void TPopupForm::WMActivate(TMessage& Message) {
    if (FHighlight) FHighlight->SetPopupActive(Message.WParam != WA_INACTIVE, true);
    Message.Result = 0;
}

// The notice comes when the mouse leaves the window or any of its controls; the position test
// keeps the window open while the mouse only moves between its own controls.
void TPopupForm::CMMouseLeave(TMessage& Message) {
    if (!CursorInside() && FCloseOnLeave) {
        Close();
        return;
    }
    TForm::CMMouseLeave(Message);
}

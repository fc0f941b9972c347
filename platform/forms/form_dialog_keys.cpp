// The dialog keys: Return presses the focused or the default button, Esc the cancel button.
#include "form.h"

#include "platform/controls/std_controls.h"

namespace {
template <typename Test>
TButton* FindButton(TWinControl* parent, Test test) {
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* c = parent->Controls(i);
        if (!c->Visible() || !c->Enabled()) continue;
        if (auto* b = dynamic_cast<TButton*>(c); b && test(b)) return b;
        if (auto* w = dynamic_cast<TWinControl*>(c))
            if (TButton* b = FindButton(w, test)) return b;
    }
    return nullptr;
}
} // namespace

// Enter presses the button that has the focus, which is the default while it has it, else the
// default button; Esc the cancel button.
bool TForm::PressDialogKey(bool Cancel) {
    TButton* button = nullptr;
    if (!Cancel) button = FindButton(this, [](TButton* b) { return b->Focused(); });
    if (!button) button = FindButton(this, [Cancel](TButton* b) { return Cancel ? b->Cancel() : b->Default(); });
    if (!button) return false;
    button->Click();
    return true;
}

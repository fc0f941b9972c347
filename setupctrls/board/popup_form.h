// TPopupForm: the small tool window of a group of highlight circles, built in code on first use.
#pragma once

#include "platform/forms/form.h"

class TBoardHighlight;
class TStatusBar;
class TMemo;
class TButton;

class TPopupForm : public TForm {
public:
    explicit TPopupForm(TComponent* AOwner);
    ~TPopupForm() override;
    std::string ClassName() const override { return "TPopupForm"; }

    TStatusBar* PopupStatus = nullptr;
    TMemo* StatusMemo = nullptr;
    TButton* PreviousButton = nullptr;
    TButton* NextButton = nullptr;
    TButton* DoneButton = nullptr;

    TBoardHighlight* Highlight() const { return FHighlight; }
    void SetHighlight(TBoardHighlight* Value) { FHighlight = Value; }
    bool CloseOnLeave() const { return FCloseOnLeave; }
    // Set when the mouse has gone from the circle into the popup. Where it is on the popup's frame
    // (the popup opened under it, its title bar there), the client area never sees it come or
    // go: the popup watches until the mouse is off the frame too.
    void SetCloseOnLeave(bool Value);
    // The cursor lies on the window, frame included.
    bool CursorInside() const;
    // The part's explanation, so that assistive technology says it when the window opens.
    std::string AccessibleDescription() const override;

protected:
    void WndProc(TMessage& Message) override;
    // Activation drives the group's glow; the form's own handling is not wanted here.
    void WMActivate(TMessage& Message) override;
    void CMMouseLeave(TMessage& Message) override;

private:
    TBoardHighlight* FHighlight = nullptr;
    bool FCloseOnLeave = false;
};

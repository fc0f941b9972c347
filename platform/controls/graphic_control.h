// TGraphicControl: a windowless control painted by its parent.
#pragma once

#include "control.h"
#include "platform/graphics/canvas.h"

class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* AOwner);
    std::string ClassName() const override { return "TGraphicControl"; }

    TCanvas& Canvas() { return FCanvas; }
    // Draws the control; its canvas origin is the control's top-left corner.
    virtual void Paint() {}
    // Whether the control holds the keyboard focus: its parent has it and this is its focused child.
    bool Focused() const;
    // Whether the control is to show that it has the focus: focused while the keyboard is in use.
    bool ShowsFocus() const;

private:
    TControlCanvas FCanvas;
    friend class TWinControl;
};

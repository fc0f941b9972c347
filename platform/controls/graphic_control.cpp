/*
 * Derives a windowless control's focus from its parent: focused only while the parent is focused
 * and names this control as its focused child; showing focus also needs keyboard cues.
 */
#include "graphic_control.h"

#include "win_control.h"

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}

bool TGraphicControl::Focused() const { return Parent() && Parent()->FocusedChild() == this && Parent()->Focused(); }

bool TGraphicControl::ShowsFocus() const { return TWinControl::KeyboardCues() && Focused(); }

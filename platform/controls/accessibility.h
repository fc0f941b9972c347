// The bridge between the controls' accessibility words and Qt's accessibility interfaces; private
// to the layer. Windowed controls are described through their windows; windowless ones become
// children of their parent's description, made when assistive technology first asks for them.
#pragma once

#include "platform/objects/types.h"

class TControl;
class QWidget;

namespace Accessibility {
// Lets Qt ask the layer for the descriptions of its windows; done once, after the toolkit starts.
void Install();
// Ties a control's new window to the control, for the descriptions that read from the control.
void WindowMade(QWidget* Window, TControl* Control);
// Forgets the description of a control that goes away.
void ControlGone(TControl* Control);
// Tells assistive technology that something about the control changed.
void Changed(TControl* Control, TAccessibleChange What);
// Tells assistive technology that the windowless control now has the keyboard focus.
void FocusMoved(TControl* Control);
// Names the parts that the toolkit builds into a control's window and shows to assistive
// technology as objects of their own: a scrolling control's viewport after the control and its
// scroll bars (with the frames that hold them) by their direction; an edit field inside a combo
// box after the box.
void NameToolkitParts(QWidget* Window, const std::string& Name);
// The application's name on the accessibility bus; the toolkit's application name by default.
void SetApplicationName(const std::string& Name);
} // namespace Accessibility

// Keys held down. A held key presses once: the presses that follow the first while the key stays
// down are repeats, whether or not the platform flags them so (an X server does not always).
#pragma once

class QKeyEvent;

namespace HeldKeys {
// Watches every key press and release of the application; called once it exists.
void Install();
// Whether the key press now being delivered repeats a key that is held down: flagged as a repeat,
// or the key pressed last pressed again, with no release in between, within a second of its last
// press or repeat.
bool Repeats(const QKeyEvent* e);
} // namespace HeldKeys

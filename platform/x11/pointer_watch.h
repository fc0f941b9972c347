// Where the pointer is, as the X server's pointer events tell it. Private to the layer.
#pragma once

namespace X11 {

// Where the pointer was, on the root window, at the latest pointer event the server sent the
// program (a move, a press or release, the pointer coming into or leaving one of its windows), as
// the events are heard; false before any, and on a platform other than X. Once the pointer has
// left the program's windows it moves unheard: this is its place as it left, and so it is given only
// for a few milliseconds after it was heard, as the notice that came with it is handled.
bool LatestPointer(int& x, int& y);
// Has the layer hear the pointer's events; once, on X only.
void WatchPointer();

} // namespace X11

/*
 * Scopes a pointer notice: the constructor saves the static state and sets its own, and the
 * destructor restores it, so nested notices unwind.
 */
#include "pointer_notice.h"

TPointerNotice::TPointerNotice(std::optional<TPoint> At) : FSaved(FAt), FWasActive(FActive) {
    FActive = true;
    FAt = At;
}

TPointerNotice::~TPointerNotice() {
    FActive = FWasActive;
    FAt = FSaved;
}

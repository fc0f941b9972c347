// TPointerNotice: marks the handling of a notice of the pointer's own (its move, or its coming
// into or leaving a window), so that asking where the pointer is meanwhile takes the notice's word
// rather than the system's.
#pragma once

#include "platform/objects/types.h"

#include <optional>

class TPointerNotice {
public:
    // At: where the notice has the pointer; none, the latest place the system sent, where the
    // platform hears them.
    explicit TPointerNotice(std::optional<TPoint> At = std::nullopt);
    ~TPointerNotice();
    TPointerNotice(const TPointerNotice&) = delete;
    TPointerNotice& operator=(const TPointerNotice&) = delete;

    // Whether a notice is being handled now, and the place it gives.
    static bool Active() { return FActive; }
    static const std::optional<TPoint>& At() { return FAt; }

private:
    static inline bool FActive = false;
    static inline std::optional<TPoint> FAt;
    std::optional<TPoint> FSaved;
    bool FWasActive;
};

/*
 * Gives a radio panel its defaults (hidden, no caption, no outer bevel), tells each linked circle
 * when the panel is destroyed, and applies final anchors only once the panel is hosted.
 */
#include "radio_panel.h"

TRadioPanel::TRadioPanel(TComponent* AOwner) : TCustomPanel(AOwner) {
    SetAnchors({akLeft, akTop});
    FShowCaption = false;
    FBevelOuter = bvNone;
    FHeight = 100;
    FWidth = 194;
    FVisible = false;
}

TRadioPanel::~TRadioPanel() {
    // Iterates over a copy, so a link that removes itself from LinkedBy during the call doesn't
    // disturb the loop.
    for (TRadioPanelLink* link : std::vector<TRadioPanelLink*>(FLinkedBy)) link->RadioPanelGone(this);
}

void TRadioPanel::SetFinalAnchors(TAnchors Value) {
    // Before the panel is hosted, the anchors are only stored; once hosted, they also take effect
    // at once.
    if (FHosted) SetAnchors(Value);
    FFinalAnchors = Value;
}

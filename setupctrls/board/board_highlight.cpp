#include "board_highlight.h"

#include "board_image.h"
#include "highlight_kind.h"
#include "popup_form.h"
#include "platform/forms/application.h"
#include "platform/controls/menus.h"
#include "setupctrls/settings/radio_panel.h"


const THighlightKind& KindOf(THighlightType t) {
    static const THighlightKind kinds[] = {
        {clBlue, 0.25f, 0.5f, 1.0f, "&Options", "Options", "option"},
        {clYellow, 0.5f, 0.75f, 1.0f, "&Settings", "Settings", "setting"},
        {clRed, 0.5f, 0.75f, 1.0f, "&Calibration", "Calibration", "calibration"},
    };
    return kinds[static_cast<int>(t)];
}

namespace {
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::string StripAmpersands(const std::string& S) {
    std::string out;
    for (char c : S)
        if (c != '&') out += c;
    return out;
}

std::string MakeIdentifier(const std::string& S) {
    if (S.empty() || IsValidIdent(S)) return S;
    std::string s = S;
    while (!s.empty() && !IsLetter(s[0]) && s[0] != '_') s.erase(0, 1);
    if (s.empty()) return s;
    std::string out(1, s[0]);
    for (size_t i = 1; i < s.size(); ++i)
        if (IsLetter(s[i]) || IsDigit(s[i]) || s[i] == '_') out += s[i];
    return out;
}

// ---------------------------------------------------------------- construction

TBoardHighlight::TBoardHighlight(TComponent* AOwner)
    : TGraphicControl(AOwner), FNormalBitmap(std::make_unique<TBitmap>()), FGlowBitmap(std::make_unique<TBitmap>()),
      FBrightBitmap(std::make_unique<TBitmap>()) {
    FWidth = 65;
    FHeight = 65;
    SetHighlightType(htSettings);
}

TBoardHighlight::~TBoardHighlight() {
    if (FPopup) FPopup->SetHighlight(nullptr);
    LinkRadioPanel(nullptr);
}

void TBoardHighlight::Notification(TComponent* AComponent, TOperation Operation) {
    TGraphicControl::Notification(AComponent, Operation);
    if (Operation != opRemove) return;
    if (AComponent == FRadioPanel) FRadioPanel = nullptr;
    if (AComponent == FPopup) FPopup = nullptr;
    if (FMainMenu && AComponent == FMainMenu) FMainMenu = nullptr;
}

void TBoardHighlight::SetHighlightType(THighlightType Value) {
    if (Value == FHighlightType) return;
    FHighlightType = Value;
    if (ParentIsBoardImage()) static_cast<TBoardImage*>(Parent())->CircleGroupChanged();
    const THighlightKind& k = KindOf(Value);
    FRingColor = k.Color;
    FNormalStrength = k.Normal;
    FBrightStrength = k.Bright;
    FGlowStrength = k.Glow;
    Invalidate();
}

void TBoardHighlight::SetTitle(const std::string& Value) {
    if (Value == FTitle) return;
    FTitle = Value;
    if (ParentIsBoardImage()) static_cast<TBoardImage*>(Parent())->CircleGroupChanged();
    FPopupCaption = StripAmpersands(Value);
    FNameStem = MakeIdentifier(Value);
    AccessibleChanged(acName);
}

const char* TBoardHighlight::KindCaption() const { return KindOf(FHighlightType).MenuCaption; }

// ---------------------------------------------------------------- groups

bool TBoardHighlight::ParentIsBoardImage() const { return Parent() && Parent()->ClassName() == "TBoardImage"; }

bool TBoardHighlight::InGroupOf(const TBoardHighlight* Other) const {
    return Other && Other->FTitle == FTitle && Other->FHighlightType == FHighlightType;
}

std::vector<TBoardHighlight*> TBoardHighlight::Group() const {
    if (!ParentIsBoardImage()) return {const_cast<TBoardHighlight*>(this)};
    return static_cast<const TBoardImage*>(Parent())->GroupOf(this);
}

// Only circles of one group may share a panel; the link is refused quietly otherwise.
void TBoardHighlight::SetRadioPanel(TRadioPanel* Value) {
    if (Value == FRadioPanel) return;
    if (Value && Parent())
        for (TRadioPanelLink* link : Value->LinkedBy()) {
            auto* other = dynamic_cast<TBoardHighlight*>(link);
            if (other && other != this && other->Parent() == Parent() && !InGroupOf(other)) return;
        }
    LinkRadioPanel(Value);
}

void TBoardHighlight::LinkRadioPanel(TRadioPanel* Panel) {
    if (Panel == FRadioPanel) return;
    if (FRadioPanel) std::erase(FRadioPanel->LinkedBy(), static_cast<TRadioPanelLink*>(this));
    FRadioPanel = Panel;
    FreeNotification(Panel);
    if (Panel) Panel->LinkedBy().push_back(static_cast<TRadioPanelLink*>(this));
}


// ---------------------------------------------------------------- mouse

void TBoardHighlight::CMMouseEnter(TMessage& Message) {
    if (FLit) return;
    FLit = true;
    Invalidate();
    if (FCreatePopup) ShowPopup();
    if (Message.WParam == 1) return;
    for (TBoardHighlight* member : Group())
        if (member != this) member->Perform(CM_MOUSEENTER, 1, 0);
}

void TBoardHighlight::CMMouseLeave(TMessage& Message) {
    if (!FLit) return;
    if (FPopup && !FPinned) {
        if (FPopup->CursorInside()) {
            // The mouse went from the circle into the popup: it stays until the mouse leaves it.
            FPopup->SetCloseOnLeave(true);
            PinPopup();
        } else {
            FPopup->Close();
        }
    }
    if (Message.WParam == 1) return;
    for (TBoardHighlight* member : Group())
        if (member != this) member->Perform(CM_MOUSELEAVE, 1, 0);
}

void TBoardHighlight::Click() {
    TGraphicControl::Click();
    // A circle unlit while the pointer rested on it (its popup closed by Esc, say) gets no new
    // enter notice from the mouse: the click lights it and opens its popup before pinning it.
    if (!FLit) Perform(CM_MOUSEENTER, 0, 0);
    PinPopup();
}

// Only a popup on the screen is pinned, so that the circle, its menu entry and its popup agree.
void TBoardHighlight::PinPopup() {
    if (FPopup && FPopup->Visible()) {
        FPinned = true;
        CheckMenuEntry(true);
    }
    for (TBoardHighlight* member : Group()) member->PinOwnPopup();
    AnnouncePinning();
}

void TBoardHighlight::PinOwnPopup() {
    if (!FPopup || !FPopup->Visible()) return;
    FPinned = true;
    CheckMenuEntry(true);
    FPopup->SetFocus();
}

// Bringing a member to the front moves it to the end of the children, so the walk stays where it
// is after handling one and looks at one child fewer; each member is handled exactly once.
void TBoardHighlight::SetPopupActive(bool Active, bool WithGroup) {
    FPopupActive = Active;
    BringToFront();
    Invalidate();
    if (!WithGroup || !ParentIsBoardImage()) return;
    TWinControl* board = Parent();
    int count = board->ControlCount();
    for (int i = 0; i < count;) {
        TControl* c = board->Controls(i);
        auto* member = c->ClassName() == "TBoardHighlight" ? static_cast<TBoardHighlight*>(c) : nullptr;
        if (member && member != this && InGroupOf(member)) {
            member->SetPopupActive(Active, false);
            --count;
        } else {
            ++i;
        }
    }
}

void TBoardHighlight::Unlight() {
    FLit = false;
    Invalidate();
}

// TBoardHighlight: a translucent circle over one part of the board photograph. Coming onto it
// opens the part's popup window, clicking pins the popup, and the circle lists itself in the
// menu bar under the menu of its kind.
#pragma once

#include "platform/graphics/bitmap.h"
#include "platform/controls/graphic_control.h"
#include "ring_blend.h"
#include "setupctrls/settings/radio_panel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TRadioPanel;
class TPopupForm;
class TMainMenu;
class TMenuItem;

enum class THighlightType : std::uint8_t { htOptions, htSettings, htCalibration };
using enum THighlightType;

class TBoardHighlight;

class TBoardHighlight : public TGraphicControl, public TRadioPanelLink {
public:
    explicit TBoardHighlight(TComponent* AOwner);
    ~TBoardHighlight() override;
    std::string ClassName() const override { return "TBoardHighlight"; }

    // --- published properties
    bool CreatePopup() const { return FCreatePopup; }
    void SetCreatePopup(bool Value) { FCreatePopup = Value; }
    THighlightType HighlightType() const { return FHighlightType; }
    void SetHighlightType(THighlightType Value);
    TRadioPanel* RadioPanel() const { return FRadioPanel; }
    // Refuses a panel that a circle of another group links already.
    void SetRadioPanel(TRadioPanel* Value);
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& Value);

    // --- state other parts of the board view read
    bool Lit() const { return FLit; }
    bool Pinned() const { return FPinned; }
    void SetPinned(bool Value) { FPinned = Value; }
    bool PopupActive() const { return FPopupActive; }
    bool Rendered() const { return FRendered; }
    TPopupForm* Popup() const { return FPopup; }
    const std::string& PopupCaption() const { return FPopupCaption; }
    const std::string& NameStem() const { return FNameStem; }
    TMainMenu* MainMenu() const { return FMainMenu; }
    float NormalStrength() const { return FNormalStrength; }
    float BrightStrength() const { return FBrightStrength; }
    float GlowStrength() const { return FGlowStrength; }
    TColor RingColor() const { return FRingColor; }
    // The three looks; a look is blended from the background kept at the first paint the first
    // time it is asked for, and is a plain bitmap from then on.
    const TBitmap& NormalBitmap() { return Look(FNormalBitmap, FNormalStrength, false); }
    const TBitmap& BrightBitmap() { return Look(FBrightBitmap, FBrightStrength, false); }
    const TBitmap& GlowBitmap() { return Look(FGlowBitmap, FGlowStrength, true); }

    // --- the circle's group: the circles of one board image with the same Title and HighlightType
    bool InGroupOf(const TBoardHighlight* Other) const;
    std::vector<TBoardHighlight*> Group() const;

    // --- painting
    void Paint() override;
    // Takes what lies under the circle now as the background of its three looks and renders the
    // normal one; the bright and glow looks follow from the same background when first shown.
    // At a pixel ratio above 1 (a high-density screen whose board has a double-size photograph)
    // the looks are made at device resolution, over the photograph as the board draws it there.
    void RenderLooks(double Ratio = 1.0);
    // The pixel ratio the looks were made for.
    double LooksRatio() const { return FLooksRatio; }
    // The looks hold only the part of the circle that its parent can show (a circle may reach far
    // past the board's edge): this device pixel of the whole circle is their top-left one. The
    // shown look of an overlapping circle holds the same part.
    TPoint LookOrigin() const { return {FLookRect.Left, FLookRect.Top}; }
    // The part of the circle its parent can show, in the parent's coordinates (the whole circle
    // without a parent).
    TRect PartOnParent() const;
    // What the circle shows now: the look its state chooses, or, for a circle that overlaps
    // another, that look as it was blended over what lay under it at its last paint.
    const TBitmap& ShownLook();
    void Click() override;

    // --- keyboard and assistive technology
    // A circle takes the keyboard focus on its board; Space and Return press it.
    bool Focusable() const override;
    TAccessibleRole AccessibleRole() const override { return arToggleButton; }
    // The title, as the popup's caption shows it.
    std::string AccessibleName() const override;
    // The kind ("setting", "option", "calibration"), and ", pinned" while the group's popup is pinned.
    std::string AccessibleDescription() const override;
    TAccessibleState AccessibleState() const override;
    bool HasDefaultAction() const override { return true; }
    void DoDefaultAction() override { Press(); }
    // Opens and pins the group's popup, or closes it when it is pinned, as the menu entry does.
    void Press();
    // Whether the group's popup is on the screen and pinned.
    bool PopupPinned() const;

    // --- pinning, activation and lighting
    void PinPopup();
    void PinOwnPopup();
    void SetPopupActive(bool Active, bool WithGroup);
    void Unlight();
    // Stores the panel without checks or questions.
    void LinkRadioPanel(TRadioPanel* Panel);
    void RadioPanelGone(TRadioPanel* Panel) override {
        if (Panel == FRadioPanel) FRadioPanel = nullptr;
    }

    // --- the popup window and the tour
    void ShowPopup();
    void PopupClosed(TObject* Sender, TCloseAction& Action);
    void PopupHidden(TObject* Sender);
    void PreviousClick(TObject* Sender);
    void NextClick(TObject* Sender);
    void DoneClick(TObject* Sender);

    // --- the kind menus
    // Takes the board image's menu bar and adds the circle's entry there (once; a circle that is
    // not on a board image has none). Done for every shown circle when the board is loaded, for a
    // hidden one when it is first shown, else at the circle's first paint.
    void JoinMenu();
    void AddMenuEntry();
    void CheckMenuEntry(bool Checked);
    void MenuEntryClick(TObject* Sender);
    // "&Options", "&Settings" or "&Calibration".
    const char* KindCaption() const;
    // The top-level kind menu of this circle and its entry there, or none.
    TMenuItem* KindMenu() const;
    TMenuItem* MenuEntry() const;

protected:
    // A circle shown for the first time after its board was loaded takes its menu entry then.
    void VisibleChanged() override;
    void CMMouseEnter(TMessage& Message) override;
    void CMMouseLeave(TMessage& Message) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    const TBitmap& Look(std::unique_ptr<TBitmap>& Bitmap, float Strength, bool Glow);
    // The look the circle's state chooses (0 normal, 1 bright, 2 glow), its strength and glow.
    struct TLookChoice {
        float Strength;
        bool Glow;
        int Look;
    };
    TLookChoice ChooseLook() const;
    const TBitmap& ChosenLook();
    // What lies under the looks' part of the circle on the board alone, its picture or colour.
    void ComposeBoardUnder(TBitmap& Under, double Ratio);
    // That part in device pixels of the whole circle at the ratio.
    TRect DevicePart(double Ratio) const;
    // The whole circle's device size at the ratio.
    TPoint DeviceSize(double Ratio) const;
    // The ring's grid for the looks' part.
    TRingGrid RingGrid() const;
    // Takes the part the looks are to hold now, at the ratio.
    void TakePart(double Ratio);
    // Whether the looks were made over what lies under the circle now.
    bool LooksCurrent(double Ratio) const;
    // A circle that overlaps another blends its look at every paint over what lies under it then
    // (the board, and the circles painted before it as they show themselves), so that a ring
    // beneath shows through and none is covered by a look made over an old background.
    void PaintOverWhatIsUnder();
    // Makes the looks at the ratio, or, for a circle that overlaps another, leaves them to be made
    // when asked for.
    void PrepareLooks(double Ratio);
    // The ratio to make the looks at for a screen of the given ratio: that ratio where the board
    // draws its photograph at device resolution, else 1.
    double LooksRatioFor(double ScreenRatio) const;
    bool ParentIsBoardImage() const;
    void StepTour(int Step);
    // Opens the popup as the mouse would, pins it and lets the mouse go.
    void OpenPinned();
    // Gives the keyboard focus back to this circle on its board, in the main window.
    void FocusOnBoard();
    // Tells assistive technology that the group was pinned or let go.
    void AnnouncePinning();

    std::unique_ptr<TBitmap> FNormalBitmap;
    std::unique_ptr<TBitmap> FGlowBitmap;
    std::unique_ptr<TBitmap> FBrightBitmap;
    // What lay under the circle at its first paint, kept while a look is still to be blended.
    std::unique_ptr<TBitmap> FBackground;
    // The part of the circle the looks hold: on the parent, and in device pixels of the circle.
    TRect FLookPart;
    TRect FLookRect;
    // What lay under the circle when the looks were made: the board's picture, place and colour.
    std::uint64_t FLooksUnder = 0;
    // For a circle that overlaps another: what it showed last, and what that was made from (the
    // look it chose, and the circles under it with what they showed then), so that a paint that
    // finds nothing changed only copies it.
    std::unique_ptr<TBitmap> FShown;
    struct TUnderneath {
        const TBoardHighlight* Circle;
        std::uint64_t Version;
        TRect Bounds;
        int Look;
        bool operator==(const TUnderneath&) const = default;
    };
    std::vector<TUnderneath> FShownOver;
    int FShownLook = -1;
    // Changes whenever what the circle shows to those painted over it may have changed.
    std::uint64_t FLookVersion = 0;
    int FLooksDone = 0;
    bool FLooksDeferred = false; // the looks are to be made when first asked for
    double FLooksRatio = 1.0;
    float FNormalStrength = 0.5f;
    float FGlowStrength = 1.0f;
    float FBrightStrength = 0.75f;
    TColor FRingColor = clYellow;
    THighlightType FHighlightType = htOptions; // set to htSettings through the setter when built
    bool FLit = false;
    TPopupForm* FPopup = nullptr;
    std::string FTitle;
    std::string FPopupCaption;
    std::string FNameStem;
    TMainMenu* FMainMenu = nullptr;
    bool FRendered = false;
    bool FMenuJoined = false;
    bool FCreatePopup = true;
    bool FPinned = false;
    TRadioPanel* FRadioPanel = nullptr;
    bool FPopupActive = false;
};

// Deletes every "&", doubled ones too.
std::string StripAmpersands(const std::string& S);
// Reduces a title to an identifier: leading characters that cannot start one go, then every
// character that is not a letter, digit or "_". Only ASCII letters count.
std::string MakeIdentifier(const std::string& S);

/*
 * Registers the setup controls with the platform's class registry, so that form data can create
 * each of them by class name and set its properties. Each registration names the class and its
 * ancestor. It then attaches a setter for each value property and a resolver for each component
 * reference or event, and ends with the list of published names. RegisterSetupCtrls registers the
 * platform's classes first and then these five, and a static flag makes any later call do nothing.
 * Values outside a property's range fail the read with EReadError.
 */
#include "register_setupctrls.h"

#include "board/board_highlight.h"
#include "board/board_image.h"
#include "platform/objects/class_registry.h"
#include "platform/objects/exception.h"
#include "platform/controls/menus.h"
#include "platform/forms/register_classes.h"
#include "settings/dip_switch.h"
#include "settings/radio_panel.h"
#include "support/setup_supporter.h"

namespace {
// The names FinalAnchors may hold in its set; AsEnumSet turns each name it reads into the paired
// TAnchorKind.
const std::initializer_list<std::pair<const char*, TAnchorKind>> AnchorNames = {
    {"akLeft", akLeft}, {"akTop", akTop}, {"akRight", akRight}, {"akBottom", akBottom}};

// Reads a count kept in one byte. A value outside 0..255 fails the read rather than wrapping, so
// 300 is rejected instead of becoming 44.
std::uint8_t ByteValue(const TValue& v) {
    std::int64_t n = v.AsInt();
    if (n < 0 || n > 255) throw EReadError("value " + std::to_string(n) + " is out of range 0..255");
    return static_cast<std::uint8_t>(n);
}

// The Publish list mixes the names given setters in this chain with names such as Align, Width and
// OnClick, which this call gives no setter.
void RegisterBoardImage() {
    auto& c = RegisterComponentClass<TBoardImage>("TBoardImage", "TCustomPanel");
    // Picture.Data carries the picture's bytes, which LoadFromData takes in. Each Reference setter
    // receives the resolved component: a highlight circle for First and a main menu for Menu.
    c.Value<TBoardImage>("Picture.Data", [](TBoardImage& o, const TValue& v) { o.Picture().LoadFromData(v.AsBytes()); })
        .Value<TBoardImage>("Stretch", [](TBoardImage& o, const TValue& v) { o.SetStretch(v.AsBool()); })
        .Value<TBoardImage>("Center", [](TBoardImage& o, const TValue& v) { o.SetCenter(v.AsBool()); })
        .Value<TBoardImage>("Transparent", [](TBoardImage& o, const TValue& v) { o.SetTransparent(v.AsBool()); })
        .Value<TBoardImage>("Scale", [](TBoardImage& o, const TValue& v) { o.SetScale(v.AsBool()); })
        .Value<TBoardImage>("CenterOnForm", [](TBoardImage& o, const TValue& v) { o.SetCenterOnForm(v.AsBool()); })
        .Reference<TBoardImage, TBoardHighlight>("First", [](TBoardImage& o, TBoardHighlight* h) { o.SetFirst(h); })
        .Reference<TBoardImage, TMainMenu>("Menu", [](TBoardImage& o, TMainMenu* m) { o.SetMenu(m); })
        .Publish({"First",       "Menu",      "CenterOnForm", "Scale",       "Align",          "Anchors",
                  "AutoSize",    "Center",    "Constraints",  "Enabled",     "ParentShowHint", "Picture",
                  "PopupMenu",   "ShowHint",  "Stretch",      "Transparent", "Visible",        "OnClick",
                  "OnDblClick",  "OnMouseDown", "OnMouseMove", "OnMouseUp",  "HelpContext",    "Left",
                  "Top",         "Width",     "Height",       "Cursor",      "Hint",           "Tag"});
}

void RegisterBoardHighlight() {
    // Registered under TGraphicControl, unlike the board image and radio panel, which are
    // registered under TCustomPanel.
    auto& c = RegisterComponentClass<TBoardHighlight>("TBoardHighlight", "TGraphicControl");
    c.Value<TBoardHighlight>("CreatePopup", [](TBoardHighlight& o, const TValue& v) { o.SetCreatePopup(v.AsBool()); })
        .Value<TBoardHighlight>("HighlightType",
                                [](TBoardHighlight& o, const TValue& v) {
                                    // Only these three identifiers map to a THighlightType.
                                    o.SetHighlightType(v.AsEnum<THighlightType>({{"htOptions", htOptions},
                                                                                 {"htSettings", htSettings},
                                                                                 {"htCalibration", htCalibration}}));
                                })
        .Value<TBoardHighlight>("Title", [](TBoardHighlight& o, const TValue& v) { o.SetTitle(v.AsString()); })
        .Reference<TBoardHighlight, TRadioPanel>("RadioPanel",
                                                 [](TBoardHighlight& o, TRadioPanel* p) { o.SetRadioPanel(p); })
        .Publish({"CreatePopup", "HighlightType", "RadioPanel", "Title",     "Align",     "Anchors",
                  "Enabled",     "Constraints",   "ParentShowHint", "ShowHint", "Visible", "OnClick",
                  "OnMouseDown", "OnMouseMove",   "OnMouseUp",  "Tag",       "Left",      "Top",
                  "Width",       "Height",        "Cursor",     "Hint"});
}

void RegisterRadioPanel() {
    auto& c = RegisterComponentClass<TRadioPanel>("TRadioPanel", "TCustomPanel");
    // Lines.Strings hands over the whole list, which SetLines copies. The three events are stored
    // straight into the panel's public handlers.
    c.Value<TRadioPanel>("RadioEnabled", [](TRadioPanel& o, const TValue& v) { o.SetRadioEnabled(v.AsBool()); })
        .Value<TRadioPanel>("Lines.Strings", [](TRadioPanel& o, const TValue& v) { o.SetLines(v.AsStrings()); })
        .Value<TRadioPanel>("MemoHeight", [](TRadioPanel& o, const TValue& v) { o.SetMemoHeight(v.AsExtent()); })
        .Value<TRadioPanel>("FinalAnchors",
                            [](TRadioPanel& o, const TValue& v) { o.SetFinalAnchors(v.AsEnumSet(AnchorNames)); })
        .Event<TRadioPanel, TNotifyEvent>("OnRadioChange", [](TRadioPanel& o, TNotifyEvent e) { o.OnRadioChange = e; })
        .Event<TRadioPanel, TNotifyEvent>("OnActivate", [](TRadioPanel& o, TNotifyEvent e) { o.OnActivate = e; })
        .Event<TRadioPanel, TNotifyEvent>("OnDeactivate", [](TRadioPanel& o, TNotifyEvent e) { o.OnDeactivate = e; })
        .Publish({"RadioEnabled", "Lines",        "MemoHeight",     "FinalAnchors", "OnRadioChange", "OnActivate",
                  "OnDeactivate", "Align",        "BevelInner",     "BevelOuter",   "BevelWidth",    "BiDiMode",
                  "BorderWidth",  "BorderStyle",  "Color",          "Constraints",  "Ctl3D",         "Enabled",
                  "FullRepaint",  "ParentBiDiMode", "ParentColor",  "ParentCtl3D",  "ParentFont",    "ParentShowHint",
                  "PopupMenu",    "ShowHint",     "TabOrder",       "TabStop",      "Visible",       "OnCanResize",
                  "OnClick",      "OnConstrainedResize", "OnDblClick", "OnEnter",   "OnExit",        "OnMouseDown",
                  "OnMouseMove",  "OnMouseUp",    "OnResize",       "Tag",          "Left",          "Top",
                  "Width",        "Height",       "Cursor",         "Hint",         "HelpContext"});
}

void RegisterDipSwitch() {
    auto& c = RegisterComponentClass<TDipSwitch>("TDipSwitch", "TGraphicControl");
    c.Value<TDipSwitch>("SwitchColor", [](TDipSwitch& o, const TValue& v) { o.SetSwitchColor(v.AsColor()); })
        .Value<TDipSwitch>("Orientation",
                           [](TDipSwitch& o, const TValue& v) {
                               // The four identifiers of TOrientationType; the chosen one sets
                               // which side the switches' "ON" end faces.
                               o.SetOrientation(v.AsEnum<TOrientationType>(
                                   {{"otUp", otUp}, {"otDown", otDown}, {"otLeft", otLeft}, {"otRight", otRight}}));
                           })
        .Value<TDipSwitch>("NumSwitches", [](TDipSwitch& o, const TValue& v) { o.SetNumSwitches(ByteValue(v)); })
        .Value<TDipSwitch>("BinaryValueStr", [](TDipSwitch& o, const TValue& v) { o.SetBinaryValueStr(v.AsString()); })
        .Value<TDipSwitch>("Value", [](TDipSwitch& o, const TValue& v) {
            // The value is read as a 64-bit integer and checked before narrowing, so the whole
            // 32-bit range 0..4294967295 is accepted. A value such as 4294967296 is rejected
            // rather than truncated to 0.
            std::int64_t n = v.AsInt();
            if (n < 0 || n > 0xFFFFFFFFll) throw EReadError("value " + std::to_string(n) + " is out of range");
            o.SetValue(static_cast<std::uint32_t>(n));
        })
        .Publish({"SwitchColor", "Orientation", "NumSwitches", "BinaryValueStr", "Value",       "Align",
                  "Anchors",     "Enabled",     "Constraints", "ParentShowHint", "ShowHint",    "Visible",
                  "OnMouseDown", "OnMouseMove", "OnMouseUp",   "Tag",            "Left",        "Top",
                  "Width",       "Height",      "Cursor",      "Hint"});
}

void RegisterSetupSupporter() {
    using S = TSetupSupporter;
    // Registered with an empty ancestor name and no Publish list, unlike the four controls above.
    auto& c = RegisterComponentClass<S>("TSetupSupporter", "");
    // Left and Top are read and then discarded; the supporter keeps no position.
    c.Value<S>("Left", [](S&, const TValue& v) { v.AsInt(); })
        .Value<S>("Top", [](S&, const TValue& v) { v.AsInt(); })
        .Value<S>("CompanyName", [](S& o, const TValue& v) { o.CompanyName = v.AsString(); })
        .Value<S>("CardNameA", [](S& o, const TValue& v) { o.CardNameA = v.AsString(); })
        .Value<S>("CardNameB", [](S& o, const TValue& v) { o.CardNameB = v.AsString(); })
        .Value<S>("UseCardNameB", [](S& o, const TValue& v) { o.UseCardNameB = v.AsBool(); })
        .Value<S>("CallHow", [](S& o, const TValue& v) { o.CallHow = v.AsString(); })
        .Value<S>("MultiPort", [](S& o, const TValue& v) { o.MultiPort = v.AsBool(); })
        .Value<S>("Channels", [](S& o, const TValue& v) { o.Channels = ByteValue(v); })
        .Value<S>("ChangeButtons", [](S& o, const TValue& v) { o.ChangeButtons = v.AsBool(); })
        .Value<S>("bSeries", [](S& o, const TValue& v) { o.bSeries = v.AsBool(); })
        .Event<S, TNotifyEvent>("OnBeginCalib", [](S& o, TNotifyEvent e) { o.SetOnBeginCalib(e); })
        .Event<S, TPCIEvent>("OnGetCardString", [](S& o, TPCIEvent e) { o.OnGetCardString = e; })
        .Event<S, TCalibEvent>("OnGetCalibString", [](S& o, TCalibEvent e) { o.OnGetCalibString = e; })
        .Event<S, TNotifyEvent>("OnStopButtonClick", [](S& o, TNotifyEvent e) { o.OnStopButtonClick = e; })
        .Event<S, TNotifyEvent>("OnStartButtonClick", [](S& o, TNotifyEvent e) { o.OnStartButtonClick = e; });
}
} // namespace

void RegisterSetupCtrls() {
    // The flag is set before any registration runs, so a second call returns at once even if the
    // first one threw part way.
    static bool done = false;
    if (done) return;
    done = true;
    // The platform's classes come first; the registrations below name TCustomPanel and
    // TGraphicControl as ancestors.
    RegisterPlatformClasses();
    RegisterBoardImage();
    RegisterBoardHighlight();
    RegisterRadioPanel();
    RegisterDipSwitch();
    RegisterSetupSupporter();
}

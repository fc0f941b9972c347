/*
 * Fills the class registry with the layer's control, form, panel, menu, combo box and list box
 * classes. Each property name a description may carry is bound to a lambda that converts the
 * TValue and hands it to the object's setter, and each event name to a lambda that stores the
 * method in the object's On field. Enumerated properties are read through name-to-value tables,
 * either the shared lists at the top or lists written in place. Some properties are converted and
 * then dropped, leaving the object as it was. RegisterPlatformClasses is the entry point and runs
 * the helpers once, registering TControl and TWinControl before the classes that name them as
 * parent.
 */
#include "register_classes.h"

#include "form.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/custom_panel.h"
#include "platform/controls/graphic_control.h"
#include "platform/controls/list_box.h"
#include "platform/controls/menus.h"
#include "platform/controls/std_controls.h"
#include "platform/graphics/jpeg_image.h"
#include "platform/objects/class_registry.h"

namespace {
// Names that the Anchors set may hold; AsEnumSet maps each listed name to its TAnchorKind, so a
// set naming akLeft and akTop yields just those two kinds.
const std::initializer_list<std::pair<const char*, TAnchorKind>> AnchorNames = {
    {"akLeft", akLeft}, {"akTop", akTop}, {"akRight", akRight}, {"akBottom", akBottom}};
// Each pair ties the name written in a description to the TAlign value that SetAlign receives.
const std::initializer_list<std::pair<const char*, TAlign>> AlignNames = {
    {"alNone", alNone}, {"alTop", alTop},     {"alBottom", alBottom},
    {"alLeft", alLeft}, {"alRight", alRight}, {"alClient", alClient}};
// The set names for Font.Style, read through AsEnumSet like Anchors.
const std::initializer_list<std::pair<const char*, TFontStyle>> FontStyleNames = {
    {"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline}, {"fsStrikeOut", fsStrikeOut}};
// Shared by BevelOuter and BevelInner, so both accept the same four names.
const std::initializer_list<std::pair<const char*, TBevelCut>> BevelNames = {
    {"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}, {"bvSpace", bvSpace}};

// The four names BiDiMode accepts, passed through AsEnum to SetBiDiMode.
const std::initializer_list<std::pair<const char*, TBiDiMode>> BiDiModeNames = {
    {"bdLeftToRight", bdLeftToRight},
    {"bdRightToLeft", bdRightToLeft},
    {"bdRightToLeftNoAlign", bdRightToLeftNoAlign},
    {"bdRightToLeftReadingOnly", bdRightToLeftReadingOnly}};

// One of a control's size limits; the others stay as they are.
void Constrain(TControl& o, int TSizeConstraints::*Limit, const TValue& v) {
    // AsExtent reads the number; the check below rejects anything under zero, so 0 is the smallest
    // limit accepted.
    const int n = v.AsExtent();
    if (n < 0) throw EReadError("a size limit cannot be negative");
    // Copies the whole set, changes the one limit the member pointer picks and writes the set
    // back, so SetConstraints always receives all four limits: with MinWidth 50 and MaxWidth 200
    // already set, reading MaxHeight 300 keeps 50 and 200.
    TSizeConstraints c = o.Constraints();
    c.*Limit = n;
    o.SetConstraints(c);
}

// Font.Charset may be written either as a number, taken as it is, or as one of the four names
// mapped below; OEM_CHARSET, for example, gives 255.
int CharsetValue(const TValue& v) {
    if (v.ValueKind == TValue::Kind::Integer) return v.AsInt32();
    return v.AsEnum<int>({{"ANSI_CHARSET", 0}, {"DEFAULT_CHARSET", 1}, {"SYMBOL_CHARSET", 2}, {"OEM_CHARSET", 255}});
}

// Left and Top of a non-visual component only place its icon in a designer.
template <typename T>
void DesignerPosition(TClassInfo& info) {
    // The value is still converted with AsInt, but nothing is stored on the object; the lambdas
    // only give Left and Top a handler on T.
    info.Value<T>("Left", [](T&, const TValue& v) { v.AsInt(); });
    info.Value<T>("Top", [](T&, const TValue& v) { v.AsInt(); });
}

// Registers TControl's and TWinControl's properties and events, then TGraphicControl, TCustomPanel
// and TPanel; each chained call adds to the same class entry.
void RegisterControl() {
    // TControl has no parent name; dotted names such as Font.Name or Constraints.MinWidth are
    // registered whole and reach the font or the constraints through the control.
    auto& c = RegisterRootClass("TControl", "");
    // Left and Top go through AsCoordinate, Width and Height through AsExtent. ParentShowHint and
    // ParentColor further down are converted and dropped, leaving the control unchanged.
    c.Value<TControl>("Left", [](TControl& o, const TValue& v) { o.SetLeft(v.AsCoordinate()); })
        .Value<TControl>("Top", [](TControl& o, const TValue& v) { o.SetTop(v.AsCoordinate()); })
        .Value<TControl>("Width", [](TControl& o, const TValue& v) { o.SetWidth(v.AsExtent()); })
        .Value<TControl>("Height", [](TControl& o, const TValue& v) { o.SetHeight(v.AsExtent()); })
        .Value<TControl>("Tag", [](TControl& o, const TValue& v) { o.SetTag(static_cast<std::intptr_t>(v.AsInt())); })
        .Value<TControl>("Visible", [](TControl& o, const TValue& v) { o.SetVisible(v.AsBool()); })
        .Value<TControl>("Enabled", [](TControl& o, const TValue& v) { o.SetEnabled(v.AsBool()); })
        .Value<TControl>("Align", [](TControl& o, const TValue& v) { o.SetAlign(v.AsEnum(AlignNames)); })
        .Value<TControl>("Anchors", [](TControl& o, const TValue& v) { o.SetAnchors(v.AsEnumSet(AnchorNames)); })
        .Value<TControl>("AutoSize", [](TControl& o, const TValue& v) { o.SetAutoSize(v.AsBool()); })
        .Value<TControl>("Color", [](TControl& o, const TValue& v) { o.SetColor(v.AsColor()); })
        .Value<TControl>("Caption", [](TControl& o, const TValue& v) { o.SetCaption(v.AsString()); })
        .Value<TControl>("Hint", [](TControl& o, const TValue& v) { o.SetHint(v.AsString()); })
        .Value<TControl>("ShowHint", [](TControl& o, const TValue& v) { o.SetShowHint(v.AsBool()); })
        .Value<TControl>("ParentShowHint", [](TControl&, const TValue& v) { v.AsBool(); })
        .Value<TControl>("ParentFont", [](TControl& o, const TValue& v) { o.SetParentFont(v.AsBool()); })
        .Value<TControl>("ParentColor", [](TControl&, const TValue& v) { v.AsBool(); })
        .Value<TControl>("Cursor", [](TControl& o, const TValue& v) {
            // An integer cursor is passed through; a value of any other kind, such as a name, sets
            // cursor 0.
            o.SetCursor(v.ValueKind == TValue::Kind::Integer ? v.AsInt32() : 0);
        })
        .Value<TControl>("Font.Charset", [](TControl& o, const TValue& v) { o.Font().SetCharset(CharsetValue(v)); })
        .Value<TControl>("Font.Color", [](TControl& o, const TValue& v) { o.Font().SetColor(v.AsColor()); })
        .Value<TControl>("Font.Height", [](TControl& o, const TValue& v) { o.Font().SetHeight(v.AsInt32()); })
        .Value<TControl>("Font.Name", [](TControl& o, const TValue& v) { o.Font().SetName(v.AsString()); })
        .Value<TControl>("Font.Style",
                         [](TControl& o, const TValue& v) { o.Font().SetStyle(v.AsEnumSet(FontStyleNames)); })
        .Value<TControl>("Constraints.MinWidth", [](TControl& o, const TValue& v) { Constrain(o, &TSizeConstraints::MinWidth, v); })
        .Value<TControl>("Constraints.MinHeight", [](TControl& o, const TValue& v) { Constrain(o, &TSizeConstraints::MinHeight, v); })
        .Value<TControl>("Constraints.MaxWidth", [](TControl& o, const TValue& v) { Constrain(o, &TSizeConstraints::MaxWidth, v); })
        .Value<TControl>("Constraints.MaxHeight", [](TControl& o, const TValue& v) { Constrain(o, &TSizeConstraints::MaxHeight, v); })
        .Value<TControl>("BiDiMode", [](TControl& o, const TValue& v) { o.SetBiDiMode(v.AsEnum(BiDiModeNames)); })
        .Value<TControl>("ParentBiDiMode", [](TControl& o, const TValue& v) { o.SetParentBiDiMode(v.AsBool()); })
        .Reference<TControl, TPopupMenu>("PopupMenu", [](TControl& o, TPopupMenu* m) { o.SetPopupMenu(m); })
        .Event<TControl, TCanResizeEvent>("OnCanResize", [](TControl& o, TCanResizeEvent e) { o.OnCanResize = e; })
        .Event<TControl, TConstrainedResizeEvent>("OnConstrainedResize",
                                                  [](TControl& o, TConstrainedResizeEvent e) { o.OnConstrainedResize = e; })
        .Event<TControl, TNotifyEvent>("OnClick", [](TControl& o, TNotifyEvent e) { o.OnClick = e; })
        .Event<TControl, TNotifyEvent>("OnDblClick", [](TControl& o, TNotifyEvent e) { o.OnDblClick = e; })
        .Event<TControl, TNotifyEvent>("OnResize", [](TControl& o, TNotifyEvent e) { o.OnResize = e; })
        .Event<TControl, TMouseEvent>("OnMouseDown", [](TControl& o, TMouseEvent e) { o.OnMouseDown = e; })
        .Event<TControl, TMouseEvent>("OnMouseUp", [](TControl& o, TMouseEvent e) { o.OnMouseUp = e; })
        .Event<TControl, TMouseMoveEvent>("OnMouseMove", [](TControl& o, TMouseMoveEvent e) { o.OnMouseMove = e; });

    // TWinControl names TControl, registered just above, as parent; its HelpContext is read with
    // AsInt and dropped.
    auto& w = RegisterRootClass("TWinControl", "TControl");
    w.Value<TWinControl>("TabOrder", [](TWinControl& o, const TValue& v) { o.SetTabOrder(v.AsInt32()); })
        .Value<TWinControl>("TabStop", [](TWinControl& o, const TValue& v) { o.SetTabStop(v.AsBool()); })
        .Value<TWinControl>("HelpContext", [](TWinControl&, const TValue& v) { v.AsInt(); })
        .Value<TWinControl>("Ctl3D", [](TWinControl& o, const TValue& v) { o.SetCtl3D(v.AsBool()); })
        .Value<TWinControl>("ParentCtl3D", [](TWinControl& o, const TValue& v) { o.SetParentCtl3D(v.AsBool()); })
        .Event<TWinControl, TNotifyEvent>("OnEnter", [](TWinControl& o, TNotifyEvent e) { o.OnEnter = e; })
        .Event<TWinControl, TNotifyEvent>("OnExit", [](TWinControl& o, TNotifyEvent e) { o.OnExit = e; });

    // Registered with no properties of its own.
    RegisterRootClass("TGraphicControl", "TControl");

    // TCustomPanel's bevel and border properties; TPanel, registered after it through
    // RegisterComponentClass with its concrete type, names it as parent.
    auto& p = RegisterRootClass("TCustomPanel", "TWinControl");
    p.Value<TCustomPanel>("BevelOuter", [](TCustomPanel& o, const TValue& v) { o.SetBevelOuter(v.AsEnum(BevelNames)); })
        .Value<TCustomPanel>("BevelInner", [](TCustomPanel& o, const TValue& v) { o.SetBevelInner(v.AsEnum(BevelNames)); })
        .Value<TCustomPanel>("BevelWidth", [](TCustomPanel& o, const TValue& v) { o.SetBevelWidth(v.AsExtent()); })
        .Value<TCustomPanel>("BorderWidth", [](TCustomPanel& o, const TValue& v) { o.SetBorderWidth(v.AsExtent()); })
        .Value<TCustomPanel>("FullRepaint", [](TCustomPanel& o, const TValue& v) { o.SetFullRepaint(v.AsBool()); })
        .Value<TCustomPanel>("BorderStyle", [](TCustomPanel& o, const TValue& v) {
            // Only two border styles are mapped for a panel, against the six a form accepts.
            o.SetBorderStyle(v.AsEnum<TBorderStyle>({{"bsNone", bsNone}, {"bsSingle", bsSingle}}));
        });
    RegisterComponentClass<TPanel>("TPanel", "TCustomPanel");
}

// TForm adds client size, border and form style, placement, window state and form events on top of
// TWinControl; the Menu lambda receives a TMainMenu pointer.
void RegisterForm() {
    auto& f = RegisterRootClass("TForm", "TWinControl");
    // ClientWidth and ClientHeight go through AsExtent, as Width and Height do.
    f.Value<TForm>("ClientWidth", [](TForm& o, const TValue& v) { o.SetClientWidth(v.AsExtent()); })
        .Value<TForm>("ClientHeight", [](TForm& o, const TValue& v) { o.SetClientHeight(v.AsExtent()); })
        .Value<TForm>("BorderStyle", [](TForm& o, const TValue& v) {
            o.SetBorderStyle(v.AsEnum<TBorderStyle>({{"bsNone", bsNone},
                                                      {"bsSingle", bsSingle},
                                                      {"bsSizeable", bsSizeable},
                                                      {"bsDialog", bsDialog},
                                                      {"bsToolWindow", bsToolWindow},
                                                      {"bsSizeToolWin", bsSizeToolWin}}));
        })
        .Value<TForm>("FormStyle", [](TForm& o, const TValue& v) {
            // Only fsNormal and fsStayOnTop are mapped; the fs prefix is shared with
            // FontStyleNames, but each table is used with its own enum type.
            o.SetFormStyle(v.AsEnum<TFormStyle>({{"fsNormal", fsNormal}, {"fsStayOnTop", fsStayOnTop}}));
        })
        .Value<TForm>("Position", [](TForm& o, const TValue& v) {
            // Eight placement names, each passed to SetPosition as its TPosition.
            o.SetPosition(v.AsEnum<TPosition>({{"poDesigned", poDesigned},
                                               {"poDefault", poDefault},
                                               {"poDefaultPosOnly", poDefaultPosOnly},
                                               {"poDefaultSizeOnly", poDefaultSizeOnly},
                                               {"poScreenCenter", poScreenCenter},
                                               {"poDesktopCenter", poDesktopCenter},
                                               {"poMainFormCenter", poMainFormCenter},
                                               {"poOwnerFormCenter", poOwnerFormCenter}}));
        })
        .Value<TForm>("WindowState", [](TForm& o, const TValue& v) {
            // Three names map to the TWindowState that SetWindowState receives.
            o.SetWindowState(v.AsEnum<TWindowState>(
                {{"wsNormal", wsNormal}, {"wsMinimized", wsMinimized}, {"wsMaximized", wsMaximized}}));
        })
        .Value<TForm>("AutoScroll", [](TForm& o, const TValue& v) { o.SetAutoScroll(v.AsBool()); })
        .Value<TForm>("KeyPreview", [](TForm& o, const TValue& v) { o.SetKeyPreview(v.AsBool()); })
        .Value<TForm>("OldCreateOrder", [](TForm& o, const TValue& v) { o.SetOldCreateOrder(v.AsBool()); })
        .Value<TForm>("PixelsPerInch", [](TForm& o, const TValue& v) { o.SetPixelsPerInch(v.AsInt32()); })
        .Value<TForm>("TextHeight", [](TForm& o, const TValue& v) { o.SetTextHeight(v.AsInt32()); })
        .Reference<TForm, TMainMenu>("Menu", [](TForm& o, TMainMenu* m) { o.SetMenu(m); })
        .Event<TForm, TNotifyEvent>("OnCreate", [](TForm& o, TNotifyEvent e) { o.OnCreate = e; })
        .Event<TForm, TCloseEvent>("OnClose", [](TForm& o, TCloseEvent e) { o.OnClose = e; })
        .Event<TForm, TNotifyEvent>("OnActivate", [](TForm& o, TNotifyEvent e) { o.OnActivate = e; })
        .Event<TForm, TNotifyEvent>("OnDeactivate", [](TForm& o, TNotifyEvent e) { o.OnDeactivate = e; })
        .Event<TForm, TNotifyEvent>("OnShow", [](TForm& o, TNotifyEvent e) { o.OnShow = e; })
        .Event<TForm, TNotifyEvent>("OnHide", [](TForm& o, TNotifyEvent e) { o.OnHide = e; });
}

// Main and popup menus name no parent and carry only Left and Top, read and dropped through
// DesignerPosition; the popup alone adds OnPopup.
void RegisterMenus() {
    auto& m = RegisterComponentClass<TMainMenu>("TMainMenu", "");
    DesignerPosition<TMainMenu>(m);
    auto& popup = RegisterComponentClass<TPopupMenu>("TPopupMenu", "");
    DesignerPosition<TPopupMenu>(popup);
    popup.Event<TPopupMenu, TNotifyEvent>("OnPopup", [](TPopupMenu& o, TNotifyEvent e) { o.OnPopup = e; });
    // Menu items are a class of their own with caption, check, enabled and visible state and a
    // click event.
    auto& i = RegisterComponentClass<TMenuItem>("TMenuItem", "");
    i.Value<TMenuItem>("Caption", [](TMenuItem& o, const TValue& v) { o.SetCaption(v.AsString()); })
        .Value<TMenuItem>("Checked", [](TMenuItem& o, const TValue& v) { o.SetChecked(v.AsBool()); })
        .Value<TMenuItem>("Enabled", [](TMenuItem& o, const TValue& v) { o.SetEnabled(v.AsBool()); })
        .Value<TMenuItem>("Visible", [](TMenuItem& o, const TValue& v) { o.SetVisible(v.AsBool()); })
        .Event<TMenuItem, TNotifyEvent>("OnClick", [](TMenuItem& o, TNotifyEvent e) { o.OnClick = e; });
}

// The combo box's item list arrives as Items.Strings and goes through AsStrings to SetItems; Style
// maps three names.
void RegisterComboBox() {
    auto& c = RegisterComponentClass<TComboBox>("TComboBox", "TWinControl");
    c.Value<TComboBox>("Items.Strings", [](TComboBox& o, const TValue& v) { o.SetItems(v.AsStrings()); })
        .Value<TComboBox>("Text", [](TComboBox& o, const TValue& v) { o.SetText(v.AsString()); })
        .Value<TComboBox>("ItemIndex", [](TComboBox& o, const TValue& v) { o.SetItemIndex(v.AsInt32()); })
        .Value<TComboBox>("ItemHeight", [](TComboBox& o, const TValue& v) { o.SetItemHeight(v.AsExtent()); })
        .Value<TComboBox>("Sorted", [](TComboBox& o, const TValue& v) { o.SetSorted(v.AsBool()); })
        .Value<TComboBox>("DropDownCount", [](TComboBox& o, const TValue& v) { o.SetDropDownCount(v.AsInt32()); })
        .Value<TComboBox>("Style", [](TComboBox& o, const TValue& v) {
            o.SetStyle(v.AsEnum<TComboBoxStyle>(
                {{"csDropDown", csDropDown}, {"csSimple", csSimple}, {"csDropDownList", csDropDownList}}));
        })
        .Event<TComboBox, TNotifyEvent>("OnChange", [](TComboBox& o, TNotifyEvent e) { o.OnChange = e; });
}

// ItemHeight is read with AsInt and dropped here, whereas the combo box passes its ItemHeight on
// to SetItemHeight.
void RegisterListBox() {
    auto& c = RegisterComponentClass<TListBox>("TListBox", "TWinControl");
    c.Value<TListBox>("Items.Strings", [](TListBox& o, const TValue& v) { o.SetItems(v.AsStrings()); })
        .Value<TListBox>("ItemIndex", [](TListBox& o, const TValue& v) { o.SetItemIndex(v.AsInt32()); })
        .Value<TListBox>("ItemHeight", [](TListBox&, const TValue& v) { v.AsInt(); });
}
} // namespace

// A second call returns at once through the static flag, so the registry is filled only the first
// time; the flag is set before the work, so a call made during registration also returns at once.
void RegisterPlatformClasses() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterJPEGImage();
    // RegisterControl comes first because it provides TWinControl, which RegisterForm,
    // RegisterComboBox and RegisterListBox name as parent.
    RegisterControl();
    RegisterForm();
    RegisterMenus();
    RegisterComboBox();
    RegisterListBox();
    RegisterStdControls();
}

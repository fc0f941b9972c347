// TForm: a top-level window with a caption, a frame, an optional menu bar and a client area.
#pragma once

#include "platform/controls/win_control.h"

#include <functional>

class TMainMenu;
class QMenuBar;
class QTimer;

using TCloseEvent = TMethod<void(TObject* Sender, TCloseAction& Action)>;

class TForm : public TWinControl {
public:
    // An empty form, as built in code.
    explicit TForm(TComponent* AOwner);
    ~TForm() override;
    std::string ClassName() const override { return "TForm"; }

    // --- window settings
    void SetCaption(const std::string& v) override;
    // The main form is a window to assistive technology, the others dialogs; each is named by its caption.
    TAccessibleRole AccessibleRole() const override;
    std::string AccessibleName() const override;
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle v);
    TFormStyle FormStyle() const { return FFormStyle; }
    void SetFormStyle(TFormStyle v);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition v) { FPosition = v; }
    TWindowState WindowState() const;
    void SetWindowState(TWindowState v);
    bool AutoScroll() const { return FAutoScroll; }
    void SetAutoScroll(bool v) { FAutoScroll = v; }
    bool KeyPreview() const { return FKeyPreview; }
    void SetKeyPreview(bool v) { FKeyPreview = v; }
    bool OldCreateOrder() const { return FOldCreateOrder; }
    void SetOldCreateOrder(bool v) { FOldCreateOrder = v; }
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int v) { FPixelsPerInch = v; }
    int TextHeight() const { return FTextHeight; }
    void SetTextHeight(int v) { FTextHeight = v; }
    TMainMenu* Menu() const { return FMenu; }
    void SetMenu(TMainMenu* v);
    // A window's limits bind its outer size through the window manager.
    void SetConstraints(const TSizeConstraints& c) override;

    // --- geometry: Left, Top, Width and Height are the outer frame on the screen
    int ClientWidth() const override;
    int ClientHeight() const override;
    void SetClientWidth(int v);
    void SetClientHeight(int v);
    TPoint ClientToScreen(TPoint p) const override;
    // The frame around the client area and menu bar: Left, Top, Right, Bottom thicknesses: the
    // window manager's word on this window (the frame it drew, or before the first show its
    // estimate, asked for once the window's kind is set); without it, the frame last seen on this
    // window, then on any window of the same kind, then none.
    TRect FrameMargins() const;
    // The part of the screen that windows may cover: the screen less panels and task bars.
    static TRect WorkArea();
    int MenuBarHeight() const;

    // --- showing and closing
    void SetVisible(bool v) override;
    // Makes the form visible, restores it when the user minimised it, and brings it to the front.
    void ShowForm();
    void Close();
    // Shows a form whose showing waited for a message box to be answered.
    void ShowAfterMessageBox();
    bool Active() const;
    void SetFocus() override;
    // Whether the window starts on the first control of its tab order each time it is shown,
    // rather than on the control that had the keyboard when it was hidden.
    bool FocusFirstOnShow() const { return FFocusFirstOnShow; }
    void SetFocusFirstOnShow(bool v) { FFocusFirstOnShow = v; }
    // Gives the focus to a control of the form; a container that takes no keys passes it to the
    // first control inside it that does. False when the focus is on nothing that takes keys.
    bool FocusControl(TWinControl* Control);

    // --- events
    TNotifyEvent OnCreate;
    TCloseEvent OnClose;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;

    // Runs OnCreate once the form is complete.
    virtual void AfterConstruction();

    QWidget* ClientWidget() override;
    // Entry points for the window peer.
    void WindowGeometryChanged();
    void WindowActivationChanged(bool active);
    void WindowCloseRequested();
    // The window manager minimised the window. The main window takes the program's other windows
    // with it; another window minimised with it comes back with it, and a tool window minimised
    // on its own, which has no task-bar entry to come back from, takes that as a close.
    void WindowMinimised();
    // The window left the minimised state: the main window brings back the windows it took.
    void WindowUnminimised();
    // The window left the maximised state; a form aligned to the client area fills the work area again.
    void WindowRestored();
    // The window was painted for the first time since it was shown.
    void WindowFirstPainted();
    // The manager has done all it was asked up to the window's show, and the window is unpainted.
    void FrameWaitEnded();
    // Places the window over the main window when the manager put it elsewhere.
    void CheckManagerPlace();
    // The window manager changed the window's states (shaded, say), or its frame while the window
    // was shown (FrameTold).
    void WindowManagerStateChanged(bool FrameTold);
    // The mouse left the client area but may still be on the frame; the form watches the cursor
    // and sends itself CM_MOUSELEAVE once it is off the frame too.
    void WindowMouseLeft();
    // Esc (Cancel true) or Enter: clicks the form's cancel or default button; false when it has none.
    bool PressDialogKey(bool Cancel);
    void LayoutWindow();

protected:
    // A window's size is the window manager's to limit, by the hints the constraints give it.
    bool CheckNewSize(int&, int&) override { return true; }
    void WndProc(TMessage& Message) override;
    // Forgets a menu that goes away before the form.
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // Places the window: Left, Top, Width and Height are the outer frame.
    void BoundsChanged(const TRect& OldBounds) override;
    virtual void WMActivate(TMessage& Message);
    virtual void DoClose(TCloseAction& Action);
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void InitWidget() override;

private:
    // --- showing and closing (form.cpp)
    void ApplyWindowFlags();
    bool IsMainForm() const;
    // The main window, asked for the keyboard, when it is on the screen to take it; else none.
    TForm* MainFormTakingKeyboard();
    // Notify: raises OnShow (not when the window only comes back with the main window).
    void ShowWindow(bool Notify = true);
    // Unmaps the window the form hid; WasActive: it had the keyboard.
    void HideWindow(bool WasActive);

    // --- place, size and frame (form_geometry.cpp)
    void ApplyConstraints();
    // Gives the window manager the window's size, and its place unless the manager places it: the
    // client area's position, which is what the static gravity that every top-level window keeps
    // says a position is.
    void ApplyGeometry(bool Place);
    // The manager's frame for the window as it is now, asked for once per native window.
    bool ManagerFrame(TRect& frame) const;
    // The frame last seen on this window, else on a window of its kind, else none.
    TRect SeenFrame() const;
    // FrameMargins, with or without asking the window manager (not while the kind may change).
    TRect Frame(bool AskManager) const;
    // The frame that the form's sizes were last worked out with changed: the client area keeps its
    // size, and the size limits keep their meaning for it.
    void FrameChanged(const TRect& Old, const TRect& New);
    // A form aligned to the client area fills the work area whenever it is not maximised.
    void ApplyAlign();
    bool DefaultPlaced() const;
    void PlaceForFirstShow();
    void StopFrameWatch();

    // --- the main window's own windows, minimising and shading (form_owned_windows.cpp)
    // The window belongs to the main window (ICCCM's WM_TRANSIENT_FOR): managers keep it above that
    // window, place it over it, and minimise it with it.
    void SetOwnerWindow();
    // The program's other forms, which belong to this one when it is the main window.
    std::vector<TForm*> OwnedForms() const;
    // The main window was minimised or restored: the program's other shown windows leave and come
    // back with it.
    void HideWithOwner();
    // Shown: told once the window is back on the screen, or stays away.
    void ShowWithOwner(const std::function<void()>& Shown = nullptr);
    // A tool window left the screen through the manager (minimised or shaded): closed, unless the
    // main window was minimised, which takes it and brings it back.
    void ToolWindowLeft();
    bool IsToolWindow() const { return FBorderStyle == bsToolWindow || FBorderStyle == bsSizeToolWin; }

    // --- activation and first focus (form_activation.cpp)
    // Asks the window manager to activate the window, and remembers the request for the moment.
    void RequestActivation();
    // The window, which was active, has just been hidden.
    void ActiveWindowHidden();
    // The window, hidden, had the keyboard as the program gave it to Target: Target keeps it as
    // the manager lets go of the window.
    void KeepKeyboardOn(TForm* Target);
    // The restored main window holds the keyboard until the manager has answered its latest request.
    void HoldKeyboardAfterRestore();
    // The active window hidden while the program waits for the window it asked for to come on
    // the screen is unmapped now, once the keyboard is on that window.
    static void FinishHandOver();
    // Activated by the manager just after it came back with the restored main window, the window
    // lets the main window ask for the keyboard once more.
    void KeepRestoredMainActive();
    // Puts the keyboard focus on the first control of the tab order when the window has none.
    void SelectFirst();

    TBorderStyle FBorderStyle = bsSizeable;
    TFormStyle FFormStyle = fsNormal;
    TPosition FPosition = poDefaultPosOnly;
    TWindowState FWindowState = wsNormal;
    bool FAutoScroll = true;
    bool FKeyPreview = false;
    bool FOldCreateOrder = false;
    int FPixelsPerInch = ScreenPixelsPerInch;
    int FTextHeight = 13;
    TMainMenu* FMenu = nullptr;
    QWidget* FClientWidget = nullptr;
    QMenuBar* FMenuBar = nullptr;
    bool FShownOnce = false;
    bool FFocusFirstOnShow = false;
    bool FSyncingGeometry = false;
    TRect FFrame;
    bool FFrameSeen = false;
    // The manager's frame for the native window FFrameWindow, and whether it was asked for.
    mutable TRect FManagerFrame;
    mutable unsigned long long FFrameWindow = 0;
    mutable bool FManagerFrameKnown = false;
    mutable unsigned long long FAskedWindow = 0;
    // The frame that the form's outer sizes were last worked out with.
    mutable TRect FFrameUsed;
    mutable bool FFrameUsedSet = false;
    unsigned FWindowFlags = 0; // the toolkit's window flags last asked for
    bool FWindowFlagsSet = false;
    bool FHiddenWithOwner = false;
    unsigned FCameBackIn = 0; // the restore of the main window that this window last came back with
    unsigned FShows = 0; // how often the window was put on the screen
    bool FMinimisedHere = false; // minimised by the program, not by the window manager
    bool FShaded = false;
    QTimer* FFrameWatch = nullptr;
    bool FActivatePending = false;
    bool FCheckManagerPlace = false; // the manager placed the window: where is looked at once shown
};

// The Qt widgets behind windowed controls and forms; private to the layer.
#pragma once

#include <QElapsedTimer>
#include <QWidget>

class TWinControl;
class TForm;

// The window of an ordinary windowed control: paints through the control and hands it every event.
class TWidgetPeer : public QWidget {
public:
    TWidgetPeer(TWinControl* control, QWidget* parent);
    TWinControl* Control() const { return FControl; }

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    // The toolkit repaints a whole widget when it gains or loses the keyboard, as the window
    // it is in is activated or not; a control repaints only the part that shows the focus.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

private:
    TWinControl* FControl;
};

// The top-level window of a form: frame, menu bar and the client peer.
class TFormWindow : public QWidget {
public:
    explicit TFormWindow(TForm* form);
    TForm* Form() const { return FForm; }
    // Shown a moment ago and not painted yet: the toolkit paints a window shortly after it is
    // shown. Never for a minimised window, and never longer than MaxFrameWait milliseconds.
    bool FramePending() const;
    // How much longer the window is waited for, in milliseconds.
    int FrameWaitLeft() const;
    static constexpr int MaxFrameWait = 1000;
    // The window manager changed the window's states, or its frame while it was shown (FrameTold;
    // see window_manager.h).
    void ManagerStateChanged(bool FrameTold);

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void KeepFocusWhileHidden();

    TForm* FForm;
    bool FFramePending = false;
    QElapsedTimer FShownAt;
};

// TFormWindow: the top-level Qt window behind a form; private to the layer.
#pragma once

#include <QElapsedTimer>
#include <QWidget>

class TForm;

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
    // The state the form was last told of. The toolkit's own "old state" of a change is the one
    // it had when the change was queued: two changes heard in one batch (a minimise and a restore
    // read together by a busy program) both carry the state before the first.
    Qt::WindowStates FToldState = Qt::WindowNoState;
};

// TFormWindow: the top-level Qt window behind a form; private to the layer.
#pragma once

#include <QWidget>

class TForm;

// The top-level window of a form: frame, menu bar and the client peer.
class TFormWindow : public QWidget {
public:
    explicit TFormWindow(TForm* form);
    TForm* Form() const { return FForm; }
    // Shown a moment ago and not painted yet: the toolkit paints a window as soon as the server
    // shows it. Never for a minimised window, and no longer than until the window manager has
    // done all it was asked up to the show: a window it has not put on the screen by then (one it
    // keeps on another desktop, say) is not waited for, whatever the time it took.
    bool FramePending() const;
    // Something waits for the pending frame: the wait ends at the first paint, or once the manager
    // has done all it was asked up to the show. Asked only then, so that the many shows nobody
    // waits on (a popup under the pointer) cost the manager nothing.
    void AwaitFrame();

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
    bool FFrameWaitOver = false; // the manager caught up with the show before the first paint
    bool FFrameWaitAsked = false; // AwaitFrame since the show
    unsigned FShows = 0;
    // The state the form was last told of. The toolkit's own "old state" of a change is the one
    // it had when the change was queued: two changes heard in one batch (a minimise and a restore
    // read together by a busy program) both carry the state before the first.
    Qt::WindowStates FToldState = Qt::WindowNoState;
};

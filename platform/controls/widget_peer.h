// TWidgetPeer: the Qt widget behind a windowed control; private to the layer.
#pragma once

#include <QWidget>

class TWinControl;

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

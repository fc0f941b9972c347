/*
 * The plain widget behind a windowed control: each event goes first to the control and reaches
 * QWidget only when the control does not handle it, and the control does all the painting.
 */
#include "widget_peer.h"

#include "platform/objects/exception.h"
#include "win_control.h"

#include <QPaintEvent>
#include <QPainter>

TWidgetPeer::TWidgetPeer(TWinControl* control, QWidget* parent) : QWidget(parent), FControl(control) {
    // Moves arrive even with no button pressed; hover events are not sent.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover, false);
}

bool TWidgetPeer::event(QEvent* e) {
    bool handled = false;
    Protected(FControl, [&] { handled = FControl->HandleWidgetEvent(e); });
    return handled || QWidget::event(e);
}

void TWidgetPeer::paintEvent(QPaintEvent* e) {
    QPainter painter(this);
    FControl->PaintWidget(painter, e->rect());
}

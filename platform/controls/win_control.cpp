// A windowed control: its window, its children (windowed and windowless), their places and
// alignment, and its painting.
#include "win_control.h"

#include "accessibility.h"
#include "graphic_control.h"
#include "platform/graphics/qt_util.h"
#include "platform/objects/exception.h"
#include "widget_peer.h"

#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <algorithm>

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) { FWindowed = true; }

TWinControl::~TWinControl() {
    // The window goes first, with the children's windows: each is deleted where it stands, which
    // costs the toolkit a step, where taking it out of its window to keep it costs a walk over the
    // whole window's focus chain (n squared steps for a window of n children).
    DestroyWidgetTree();
    if (FParent) FParent->RemoveControl(this);
    // Children are only detached here; their owners free them, and one given a parent again makes
    // its window anew.
    while (!FWinControls.empty()) FWinControls.back()->SetParent(nullptr);
    while (!FControls.empty()) FControls.back()->SetParent(nullptr);
}

TControl* TWinControl::Controls(int Index) const {
    size_t i = static_cast<size_t>(Index);
    if (i < FControls.size()) return FControls[i];
    return FWinControls.at(i - FControls.size());
}

TControl* TWinControl::ControlAtPos(TPoint p) const {
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        TControl* c = *it;
        if (c->Visible() && c->Enabled() && c->BoundsRect().Contains(p)) return c;
    }
    return nullptr;
}

void TWinControl::InsertControl(TControl* c) {
    c->FParent = this;
    if (auto* w = dynamic_cast<TWinControl*>(c)) {
        FWinControls.push_back(w);
        FTabList.push_back(w);
        if (w->FTabOrder >= 0) {
            const int wanted = w->FTabOrder;
            w->FTabOrder = -1;
            w->SetTabOrder(wanted);
        }
        if (HandleAllocated() || w->HandleAllocated()) AttachChildWidget(w);
    } else {
        FControls.push_back(c);
        c->Invalidate();
        UpdateFocusPolicy();
    }
}

namespace {
// Takes the control out of the list, searching from the end: controls go most often in the
// reverse of the order they came, so that freeing a window's n children costs n steps, not n².
// Compared by address only: the control may be half destroyed already.
template <typename T>
T* EraseFromEnd(std::vector<T*>& list, const TControl* c) {
    auto it = std::find(list.rbegin(), list.rend(), c);
    if (it == list.rend()) return nullptr;
    T* found = *it;
    list.erase(std::next(it).base());
    return found;
}
} // namespace

void TWinControl::RemoveControl(TControl* c) {
    if (FHoverControl == c) FHoverControl = nullptr;
    if (FCaptureControl == c) FCaptureControl = nullptr;
    if (FFocusedChild == c) FFocusedChild = nullptr;
    if (!c->FWindowed) {
        EraseFromEnd(FControls, c);
    } else if (TWinControl* child = EraseFromEnd(FWinControls, c)) {
        EraseFromEnd(FTabList, c);
        if (child->FWidget) {
            child->FWidget->hide();
            child->FWidget->setParent(nullptr);
        }
    }
    c->FParent = nullptr;
    // Whatever this window keeps about how its children lie (a control being destroyed is only
    // taken out here) is now out of date.
    ChildLayoutChanged(c);
}

void TWinControl::AttachChildWidget(TWinControl* child) {
    if (!child->HandleAllocated()) {
        // A hidden child gets its window when it is first shown (or asked for it): a panel that
        // waits hidden until it is needed costs nothing at start-up.
        if (child->FVisible) child->Widget();
        return;
    }
    QWidget* client = ClientWidget();
    child->FWidget->setParent(client);
    child->InitWidget();
}

QWidget* TWinControl::Widget() {
    if (!FWidget) {
        QWidget* parentWidget = FParent ? FParent->ClientWidget() : nullptr;
        FWidget = CreateWidget(parentWidget);
        Accessibility::WindowMade(FWidget, this);
        InitWidget();
        for (TWinControl* child : FWinControls) AttachChildWidget(child);
        ApplyTabOrder();
    }
    return FWidget;
}

QWidget* TWinControl::ClientWidget() { return Widget(); }

QWidget* TWinControl::CreateWidget(QWidget* parentWidget) { return new TWidgetPeer(this, parentWidget); }

void TWinControl::InitWidget() {
    UpdateGeometry();
    FWidget->setAttribute(Qt::WA_OpaquePaintEvent, FControlStyle.Contains(csOpaque));
    FWidget->setEnabled(FEnabled);
    if (FParent) FWidget->setVisible(FVisible);
    UpdateFocusPolicy();
    AccessibleNameChanged();
}

// The toolkit's own windows read their accessible name from the window; the layer's windows ask
// the control.
void TWinControl::AccessibleNameChanged() {
    if (FWidget && !dynamic_cast<TWidgetPeer*>(FWidget) && !FWidget->isWindow()) {
        const std::string name = AccessibleName();
        if (!name.empty() || !FWidget->accessibleName().isEmpty()) FWidget->setAccessibleName(ToQString(name));
        Accessibility::NameToolkitParts(FWidget, name);
    }
}

void TWinControl::DestroyWidget() {
    delete FWidget;
    FWidget = nullptr;
}

void TWinControl::DestroyWidgetTree() {
    // The first child first: the toolkit finds it at the front of its parent's list at once.
    for (TWinControl* child : FWinControls) child->DestroyWidgetTree();
    DestroyWidget();
}

void TWinControl::UpdateGeometry() {
    if (FWidget) FWidget->setGeometry(FLeft, FTop, FWidth, FHeight);
}

void TWinControl::BoundsChanged(const TRect& OldBounds) {
    UpdateGeometry();
    if (OldBounds.Width() == FWidth && OldBounds.Height() == FHeight) return;
    AlignControls();
    PlaceChildren();
    if (OnResize) OnResize(this);
}

void TWinControl::PlaceChildren() {
    if (!FWidget || !FWidget->isVisible()) return;
    for (TControl* c : std::vector<TControl*>(FControls)) c->PlaceInParent();
    for (TWinControl* c : std::vector<TWinControl*>(FWinControls)) c->PlaceInParent();
}

void TWinControl::FontChanged() {
    TControl::FontChanged();
    if (FWidget) FWidget->setFont(ToQFont(FFont)); // the toolkit's own widgets draw their text with it
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        if (!c->ParentFont()) continue;
        c->FTakingParentFont = true;
        c->Font().Assign(FFont);
        c->FTakingParentFont = false;
    }
}

void TWinControl::AlignControls() {
    TRect free = ClientRect();
    auto place = [&](TAlign align) {
        for (int i = 0; i < ControlCount(); ++i) {
            TControl* c = Controls(i);
            if (c->Align() != align || !c->Visible()) continue;
            c->FAnchoring = true;
            switch (align) {
            case alTop:
                c->SetBounds(free.Left, free.Top, free.Width(), c->Height());
                free.Top += c->Height();
                break;
            case alBottom:
                c->SetBounds(free.Left, free.Bottom - c->Height(), free.Width(), c->Height());
                free.Bottom -= c->Height();
                break;
            case alLeft:
                c->SetBounds(free.Left, free.Top, c->Width(), free.Height());
                free.Left += c->Width();
                break;
            case alRight:
                c->SetBounds(free.Right - c->Width(), free.Top, c->Width(), free.Height());
                free.Right -= c->Width();
                break;
            case alClient: c->SetBounds(free.Left, free.Top, free.Width(), free.Height()); break;
            case alNone: break;
            }
            c->FAnchoring = false;
        }
    };
    for (TAlign a : {alTop, alBottom, alLeft, alRight, alClient}) place(a);
    int w = ClientWidth(), h = ClientHeight();
    for (int i = 0; i < ControlCount(); ++i)
        if (Controls(i)->Align() == alNone) Controls(i)->ApplyAnchors(w, h);
}

void TWinControl::SetVisible(bool v) {
    if (v == FVisible) return;
    FVisible = v;
    if (FWidget)
        FWidget->setVisible(v);
    else if (v && FParent && FParent->HandleAllocated()) {
        // Made now, the window joins its parent's tab chain in its place.
        FParent->AttachChildWidget(this);
        FParent->ApplyTabOrder();
    }
    VisibleChanged();
}

void TWinControl::SetEnabled(bool v) {
    if (v == FEnabled) return;
    FEnabled = v;
    if (FWidget) FWidget->setEnabled(v);
}

void TWinControl::SetColor(TColor v) {
    if (v == FColor) return;
    FColor = v;
    Invalidate();
}

void TWinControl::SetControlStyle(TControlStyle v) {
    FControlStyle = v;
    if (FWidget) FWidget->setAttribute(Qt::WA_OpaquePaintEvent, v.Contains(csOpaque));
}

TPoint TWinControl::ClientToScreen(TPoint p) const {
    if (FWidget) {
        QPoint q = FWidget->mapToGlobal(QPoint(p.X, p.Y));
        return {q.x(), q.y()};
    }
    return TControl::ClientToScreen(p);
}

void TWinControl::Invalidate() {
    if (FWidget) ClientWidget()->update();
}

void TWinControl::Repaint() {
    if (FWidget && ClientWidget()->isVisible()) ClientWidget()->repaint();
}

void TWinControl::InvalidateRect(const TRect& r) {
    if (FWidget) ClientWidget()->update(ToQRect(r));
}

double TWinControl::PixelRatio() const { return FWidget ? FWidget->devicePixelRatioF() : 1.0; }

bool TWinControl::Ctl3D() const { return FParentCtl3D && FParent ? FParent->Ctl3D() : FCtl3D; }

void TWinControl::SetCtl3D(bool v) {
    FParentCtl3D = false;
    if (v == FCtl3D) return;
    FCtl3D = v;
    Invalidate();
}

void TWinControl::SetParentCtl3D(bool v) {
    if (v == FParentCtl3D) return;
    FParentCtl3D = v;
    Invalidate();
}

void TWinControl::PaintWidget(QPainter& painter, const QRect& dirty) {
    FCanvas.SetPainter(&painter);
    struct Reset {
        TControlCanvas& c;
        ~Reset() { c.SetPainter(nullptr); }
    } reset{FCanvas};
    if (!FControlStyle.Contains(csOpaque)) painter.fillRect(dirty, ToQColor(FColor));
    TRect before = BoundsRect();
    Protected(this, [&] { Paint(); });
    if (BoundsRect() != before) {
        // The control moved itself while painting: what was just drawn went to its old place, and
        // the toolkit is still finishing this paint, so ask for a fresh one once it is done.
        QPointer<QWidget> parentWidget = FParent ? FParent->ClientWidget() : nullptr;
        QTimer::singleShot(0, FWidget, [parentWidget, self = FWidget] {
            if (parentWidget) parentWidget->update();
            self->update();
        });
    }
    for (TControl* c : PaintOrder()) {
        if (!c->Visible() || !dirty.intersects(ToQRect(c->BoundsRect()))) continue;
        auto* g = dynamic_cast<TGraphicControl*>(c);
        if (!g) continue;
        painter.save();
        painter.translate(c->Left(), c->Top());
        painter.setClipRect(QRect(0, 0, c->Width(), c->Height()), Qt::IntersectClip);
        g->FCanvas.SetPainter(&painter);
        Protected(g, [&] { g->Paint(); });
        g->FCanvas.SetPainter(nullptr);
        painter.restore();
    }
}

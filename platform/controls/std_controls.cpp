/*
 * Implements the button, text box, status bar and label on top of Qt widgets, and registers them
 * with the description reader. Each windowed control makes its widget in CreateWidget and fills it
 * in InitWidget after the base class has set its geometry and state. Setters store the value and
 * write it to the widget only when the widget exists; otherwise InitWidget applies it later.
 * TNoticeForwarder passes enter, leave and focus events from the toolkit's widgets to the control.
 * The label has no widget of its own: it measures its caption and draws it with its parent's
 * painter.
 */
#include "std_controls.h"

#include "platform/graphics/qt_util.h"
#include "platform/objects/class_registry.h"
#include "platform/objects/exception.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>

namespace {
// Standard Qt widgets keep their own input handling; the control only hears of the mouse coming
// and going and of the focus, as every control does.
class TNoticeForwarder : public QObject {
public:
    // Parented to the widget, so Qt deletes the forwarder together with the widget.
    TNoticeForwarder(TWinControl* control, QWidget* widget) : QObject(widget), FControl(control) {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            Protected(FControl, [&] { FControl->HandleWidgetEvent(e); });
            break;
        default:
            break;
        }
        // The event always goes on to the widget as well, since the filter only listens.
        return false;
    }

private:
    TWinControl* FControl;
};
} // namespace

void ApplyScrollBars(QAbstractScrollArea* area, TScrollStyle style) {
    auto policy = [](bool shown) { return shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff; };
    area->setVerticalScrollBarPolicy(policy(style == ssVertical || style == ssBoth));
    area->setHorizontalScrollBarPolicy(policy(style == ssHorizontal || style == ssBoth));
}

void ApplyTextMargin(QTextDocument* document) { document->setDocumentMargin(1); }

// ---------------------------------------------------------------- button

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) {
    FWidth = 75;
    FHeight = 25;
    FTabStop = true;
}

QWidget* TButton::CreateWidget(QWidget* parentWidget) {
    auto* button = new QPushButton(parentWidget);
    // Auto-default is off so that the button does not become a dialog's Enter button just by
    // taking the focus.
    button->setAutoDefault(false);
    // A click from the toolkit becomes the control's Click.
    QObject::connect(button, &QPushButton::clicked, [this] { Protected(this, [this] { Click(); }); });
    new TNoticeForwarder(this, button);
    return button;
}

void TButton::InitWidget() {
    TWinControl::InitWidget();
    // FWidget is the QPushButton made by CreateWidget.
    auto* button = static_cast<QPushButton*>(FWidget);
    button->setText(ToQString(FCaption));
    button->setFont(ToQFont(FFont));
}

void TButton::SetCaption(const std::string& v) {
    // An unchanged caption leaves the widget alone.
    if (v == FCaption) return;
    FCaption = v;
    if (FWidget) static_cast<QPushButton*>(FWidget)->setText(ToQString(v));
}

// ---------------------------------------------------------------- memo

TCustomMemo::TCustomMemo(TComponent* AOwner) : TWinControl(AOwner) {
    FWidth = 185;
    FHeight = 89;
    FColor = clWindow;
    FTabStop = true;
}

std::string TCustomMemo::AccessibleName() const {
    const std::string name = TWinControl::AccessibleName();
    return name.empty() ? WindowAccessibleName() : name;
}

void TCustomMemo::InitWidget() {
    // Runs the base set-up first, then the subclass's settings and text, now that FWidget exists,
    // as both hooks require.
    TWinControl::InitWidget();
    ApplySettings();
    ShowContent();
}

void TCustomMemo::SetReadOnly(bool v) {
    if (v == FReadOnly) return;
    FReadOnly = v;
    // Before the widget exists, the value is only stored; InitWidget applies it later.
    if (FWidget) ApplySettings();
}

void TCustomMemo::SetScrollBars(TScrollStyle v) {
    if (v == FScrollBars) return;
    FScrollBars = v;
    if (FWidget) ApplySettings();
}

void TCustomMemo::SetWordWrap(bool v) {
    if (v == FWordWrap) return;
    FWordWrap = v;
    if (FWidget) ApplySettings();
}

TMemo::TMemo(TComponent* AOwner) : TCustomMemo(AOwner) {}

QWidget* TMemo::CreateWidget(QWidget* parentWidget) {
    auto* edit = new QPlainTextEdit(parentWidget);
    // A change in the widget copies the whole text back into FLines, split at line feeds. FSyncing
    // skips this while ShowContent itself sets the text, so the lines a program set are not split
    // again from the widget.
    QObject::connect(edit, &QPlainTextEdit::textChanged, [this, edit] {
        if (FSyncing) return;
        std::vector<std::string> lines;
        for (const QString& line : edit->toPlainText().split('\n')) lines.push_back(ToStdString(line));
        FLines = lines;
    });
    new TNoticeForwarder(this, edit);
    return edit;
}

void TMemo::ApplySettings() {
    auto* edit = static_cast<QPlainTextEdit*>(FWidget);
    edit->setReadOnly(FReadOnly);
    // A read-only box still lets the user select its text from the keyboard and copy it.
    if (FReadOnly) edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    edit->setFont(ToQFont(FFont));
    ApplyScrollBars(edit, FScrollBars);
    ApplyTextMargin(edit->document());
    // Wraps at the widget's width, or never.
    edit->setLineWrapMode(FWordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::ShowContent() {
    // Raised around setPlainText so that the textChanged handler ignores this change.
    FSyncing = true;
    static_cast<QPlainTextEdit*>(FWidget)->setPlainText(ToQString(Text()));
    FSyncing = false;
}

void TMemo::SetLines(const std::vector<std::string>& v) {
    FLines = v;
    // The lines are shown at once only if the widget exists.
    if (FWidget) ShowContent();
}

// {"a", "", "b"} gives "a\n\nb".
std::string TMemo::Text() const {
    std::string text;
    for (size_t i = 0; i < FLines.size(); ++i) {
        if (i) text += '\n';
        text += FLines[i];
    }
    return text;
}

// Splits at every '\n' and drops one '\r' before it, so "a\r\nb\n" gives "a", "b" and an empty
// last line; an empty string gives one empty line.
void TMemo::SetText(const std::string& v) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        size_t end = v.find('\n', start);
        std::string line = v.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    SetLines(lines);
}

// ---------------------------------------------------------------- status bar

TStatusBar::TStatusBar(TComponent* AOwner) : TWinControl(AOwner) {
    FWidth = 100;
    FHeight = 19;
    FAlign = alBottom;
}

QWidget* TStatusBar::CreateWidget(QWidget* parentWidget) {
    auto* bar = new QStatusBar(parentWidget);
    // Shows the grip for resizing the window in the bar's corner.
    bar->setSizeGripEnabled(true);
    new TNoticeForwarder(this, bar);
    return bar;
}

void TStatusBar::InitWidget() {
    TWinControl::InitWidget();
    // Shows the simple text that was set before the widget was made.
    static_cast<QStatusBar*>(FWidget)->showMessage(ToQString(FSimpleText));
}

void TStatusBar::SetSimpleText(const std::string& v) {
    if (v == FSimpleText) return;
    FSimpleText = v;
    if (FWidget) static_cast<QStatusBar*>(FWidget)->showMessage(ToQString(v));
    // AccessibleDescription returns this text, so the description is reported as changed.
    AccessibleChanged(acDescription);
}

std::string TStatusBar::AccessibleName() const {
    const std::string name = TWinControl::AccessibleName();
    return name.empty() ? WindowAccessibleName() : name;
}

TStatusPanel& TStatusBar::AddPanel() {
    FPanels.emplace_back();
    // The reference points into FPanels, and the next AddPanel may move the vector and invalidate
    // it.
    Invalidate();
    return FPanels.back();
}

// ---------------------------------------------------------------- label

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
    FWidth = 65;
    FHeight = 17;
    FAutoSize = true;
}

void TLabel::SetCaption(const std::string& v) {
    if (v == FCaption) return;
    FCaption = v;
    // The size is worked out again before the repaint, and the name is reported as changed because
    // AccessibleName falls back to the caption.
    AdjustSize();
    Invalidate();
    AccessibleChanged(acName);
}

std::string TLabel::AccessibleName() const {
    std::string name = TGraphicControl::AccessibleName();
    return name.empty() ? FCaption : name;
}

void TLabel::SetAlignment(TAlignment v) {
    if (v == FAlignment) return;
    FAlignment = v;
    Invalidate();
}

void TLabel::SetTransparent(bool v) {
    if (v == FTransparent) return;
    FTransparent = v;
    Invalidate();
}

void TLabel::SetAlign(TAlign v) {
    TGraphicControl::SetAlign(v);
    // The new alignment changes which sides autosize may set, so the size is worked out again.
    AdjustSize();
}

bool TLabel::CanAutoSize(int& NewWidth, int& NewHeight) {
    QFontMetrics metrics(ToQFont(FFont));
    // An empty caption is measured as one space so the label keeps a line's height.
    QString text = ToQString(FCaption.empty() ? std::string(" ") : FCaption);
    // '&' marks a mnemonic and is not drawn, so it is left out of the width.
    text.remove('&');
    // The width is set only when top, bottom or client alignment does not already stretch the
    // label across; the height only when left, right or client alignment does not stretch it down.
    if (FAlign != alTop && FAlign != alBottom && FAlign != alClient) NewWidth = metrics.horizontalAdvance(text);
    if (FAlign != alLeft && FAlign != alRight && FAlign != alClient) NewHeight = metrics.height();
    return true;
}

void TLabel::FontChanged() {
    TGraphicControl::FontChanged();
    AdjustSize();
}

void TLabel::Paint() {
    QPainter* p = Canvas().Painter();
    if (!p) return;
    QRect r(0, 0, Width(), Height());
    // A transparent label leaves the parent's painting beneath its text.
    if (!FTransparent) p->fillRect(r, ToQColor(FColor));
    p->setFont(ToQFont(FFont));
    p->setPen(ToQColor(FFont.Color()));
    // TextShowMnemonic draws "&x" as an underlined x.
    int flags = Qt::AlignTop | Qt::TextShowMnemonic;
    flags |= FAlignment == taCenter ? Qt::AlignHCenter : FAlignment == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
    p->drawText(r, flags, ToQString(FCaption));
}

// ---------------------------------------------------------------- registration

void RegisterStdControls() {
    auto& b = RegisterComponentClass<TButton>("TButton", "TWinControl");
    b.Value<TButton>("Cancel", [](TButton& o, const TValue& v) { o.SetCancel(v.AsBool()); })
        .Value<TButton>("Default", [](TButton& o, const TValue& v) { o.SetDefault(v.AsBool()); });
    RegisterRootClass("TCustomMemo", "TWinControl");
    auto& m = RegisterComponentClass<TMemo>("TMemo", "TCustomMemo");
    m.Value<TMemo>("Lines.Strings", [](TMemo& o, const TValue& v) { o.SetLines(v.AsStrings()); })
        .Value<TMemo>("ReadOnly", [](TMemo& o, const TValue& v) { o.SetReadOnly(v.AsBool()); })
        .Value<TMemo>("WordWrap", [](TMemo& o, const TValue& v) { o.SetWordWrap(v.AsBool()); })
        .Value<TMemo>("ScrollBars", [](TMemo& o, const TValue& v) {
            // Maps the enum names used in a description to their values.
            o.SetScrollBars(v.AsEnum<TScrollStyle>(
                {{"ssNone", ssNone}, {"ssHorizontal", ssHorizontal}, {"ssVertical", ssVertical}, {"ssBoth", ssBoth}}));
        });
    RegisterComponentClass<TStatusBar>("TStatusBar", "TWinControl");
    auto& l = RegisterComponentClass<TLabel>("TLabel", "TGraphicControl");
    l.Value<TLabel>("Alignment", [](TLabel& o, const TValue& v) {
         o.SetAlignment(v.AsEnum<TAlignment>(
             {{"taLeftJustify", taLeftJustify}, {"taRightJustify", taRightJustify}, {"taCenter", taCenter}}));
     }).Value<TLabel>("Transparent", [](TLabel& o, const TValue& v) { o.SetTransparent(v.AsBool()); });
}

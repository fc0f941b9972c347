// What every control offers a description beyond its place: size limits and the events that settle
// a new size, the reading order and three-dimensional look taken from the parent, a panel's
// border, a popup menu shown by a right click or the menu key, the focus mark as the keyboard leaves
// and comes back, and the words of a rich-text box.
#include "platform/controls/custom_panel.h"
#include "platform/forms/form.h"
#include "platform/controls/graphic_control.h"
#include "platform/controls/menus.h"
#include "platform/graphics/qt_util.h"
#include "platform/controls/rich_edit.h"
#include "tests/test_support.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QPaintEvent>
#include <QImage>
#include <QMenu>
#include <QTextEdit>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class TSizing : public TObject {
public:
    bool Allow = true;
    int ForceWidth = -1;
    int RaiseMaxWidth = 0;
    void CanResize(TObject*, int& NewWidth, int&, bool& Resize) {
        Resize = Allow;
        if (ForceWidth >= 0) NewWidth = ForceWidth;
    }
    void Constrained(TObject*, int&, int&, int& MaxWidth, int&) {
        if (RaiseMaxWidth) MaxWidth = RaiseMaxWidth;
    }
};

TEST(ControlSize, LimitsAndTheResizeEventsSettleEveryNewSize) {
    struct Case {
        const char* What;
        TSizeConstraints Limits;
        bool Allow;
        int ForceWidth, RaiseMaxWidth;
        int AskWidth, AskHeight;
        int Width, Height;
    };
    const Case cases[] = {
        {"no limits", {}, true, -1, 0, 70, 30, 70, 30},
        {"too small", {50, 40, 0, 0}, true, -1, 0, 10, 10, 50, 40},
        {"too large", {0, 0, 60, 45}, true, -1, 0, 100, 100, 60, 45},
        {"refused keeps the size", {}, false, -1, 0, 70, 30, 20, 20},
        {"handler's width, then the limits", {0, 0, 60, 0}, true, 90, 0, 70, 30, 60, 30},
        {"limits widened by the handler", {0, 0, 60, 0}, true, -1, 80, 100, 30, 80, 30},
    };
    for (const Case& c : cases) {
        TPanel panel(nullptr);
        panel.SetBounds(5, 6, 20, 20);
        TSizing sizing;
        sizing.Allow = c.Allow;
        sizing.ForceWidth = c.ForceWidth;
        sizing.RaiseMaxWidth = c.RaiseMaxWidth;
        panel.SetConstraints(c.Limits);
        panel.OnCanResize = TCanResizeEvent::Of<&TSizing::CanResize>(&sizing);
        panel.OnConstrainedResize = TConstrainedResizeEvent::Of<&TSizing::Constrained>(&sizing);
        panel.SetBounds(7, 8, c.AskWidth, c.AskHeight);
        EXPECT_EQ(panel.BoundsRect(), Bounds(7, 8, c.Width, c.Height)) << c.What;
    }
    // New limits bring the present size within them at once.
    TPanel panel(nullptr);
    panel.SetBounds(0, 0, 100, 10);
    panel.SetConstraints({0, 20, 80, 0});
    EXPECT_EQ(panel.BoundsRect(), Bounds(0, 0, 80, 20));
}

TEST(ControlLook, ReadingOrderAndThreeDimensionalLookComeFromTheParentUntilSet) {
    TForm form(nullptr);
    TPanel outer(nullptr), inner(nullptr);
    outer.SetParent(&form);
    inner.SetParent(&outer);
    EXPECT_EQ(inner.BiDiMode(), bdLeftToRight);
    EXPECT_TRUE(inner.Ctl3D());
    outer.SetBiDiMode(bdRightToLeft);
    outer.SetCtl3D(false);
    EXPECT_EQ(inner.BiDiMode(), bdRightToLeft);
    EXPECT_FALSE(inner.Ctl3D());
    inner.SetBiDiMode(bdLeftToRight);
    inner.SetCtl3D(true);
    EXPECT_FALSE(inner.ParentBiDiMode());
    EXPECT_FALSE(inner.ParentCtl3D());
    EXPECT_EQ(inner.BiDiMode(), bdLeftToRight);
    EXPECT_TRUE(inner.Ctl3D());
    inner.SetParent(nullptr);
}

// The panel's border: two sunken lines with Ctl3D, one dark line without, and none by default.
TEST(PanelBorder, SingleBorderFramesThePanel) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 150);
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(10, 10, 60, 40);
    panel->SetBevelOuter(bvNone);
    panel->SetColor(clWhite);
    auto pixels = [&] {
        QImage image = panel->Widget()->grab().toImage();
        return std::vector<QRgb>{image.pixel(0, 0), image.pixel(1, 1), image.pixel(2, 2), image.pixel(59, 39)};
    };
    const QRgb white = qRgb(255, 255, 255);
    EXPECT_EQ(pixels(), (std::vector<QRgb>{white, white, white, white}));
    panel->SetBorderStyle(bsSingle);
    std::vector<QRgb> sunken = pixels();
    EXPECT_EQ(sunken[0], ToQColor(clBtnShadow).rgb());
    EXPECT_EQ(sunken[1], ToQColor(cl3DDkShadow).rgb());
    EXPECT_EQ(sunken[2], white);
    EXPECT_EQ(sunken[3], ToQColor(clBtnHighlight).rgb());
    panel->SetCtl3D(false);
    std::vector<QRgb> flat = pixels();
    EXPECT_EQ(flat[0], ToQColor(clWindowFrame).rgb());
    EXPECT_EQ(flat[1], white);
    EXPECT_EQ(flat[3], ToQColor(clWindowFrame).rgb());
    EXPECT_THROW(panel->SetBorderStyle(bsDialog), Exception);
}

// The form at 300 x 200 pixels, and a panel filling it.
TPanel* PanelFilling(TForm& form) {
    form.SetBounds(100, 100, 300, 200);
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(0, 0, 300, 200);
    return panel;
}

class TPopupProbe : public TObject {
public:
    int Popups = 0;
    void Popup(TObject*) { ++Popups; }
};

// A right click on a windowless control shows its own menu, or its parent's; the menu key shows
// the menu of the control with the focus; a menu that goes is forgotten by its controls.
TEST(PopupMenus, ARightClickOrTheMenuKeyShowsTheMenuOfTheControlOrItsParent) {
    TForm form(nullptr);
    TPanel* panel = PanelFilling(form);
    auto* inner = new TGraphicControl(&form);
    inner->SetParent(panel);
    inner->SetBounds(20, 20, 40, 40);
    auto* own = new TPopupMenu(&form);
    auto* panels = new TPopupMenu(&form);
    for (TPopupMenu* m : {own, panels}) {
        auto* item = new TMenuItem(&form);
        item->SetCaption("Entry");
        m->Items()->Add(item);
    }
    TPopupProbe probe;
    own->OnPopup = TNotifyEvent::Of<&TPopupProbe::Popup>(&probe);
    panels->OnPopup = TNotifyEvent::Of<&TPopupProbe::Popup>(&probe);
    inner->SetPopupMenu(own);
    panel->SetPopupMenu(panels);
    form.Show();
    ASSERT_TRUE(WaitUntil([&] { return panel->Widget()->isVisible(); }));

    auto rightClick = [&](int x, int y) {
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(x, y), panel->Widget()->mapToGlobal(QPoint(x, y)));
        QApplication::sendEvent(panel->Widget(), &e);
        return e.isAccepted();
    };
    EXPECT_TRUE(rightClick(30, 30));
    EXPECT_EQ(own->PopupComponent(), inner);
    EXPECT_TRUE(own->Menu()->isVisible());
    own->Menu()->hide();
    EXPECT_TRUE(rightClick(200, 150));
    EXPECT_EQ(panels->PopupComponent(), panel);
    panels->Menu()->hide();
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(0, 0));
    QApplication::sendEvent(panel->Widget(), &key);
    EXPECT_TRUE(panels->Menu()->isVisible());
    EXPECT_EQ(panels->Menu()->pos(), panel->Widget()->mapToGlobal(QPoint(8, 8))); // below the corner, not at the pointer
    panels->Menu()->hide();
    EXPECT_EQ(probe.Popups, 3);

    delete own;
    EXPECT_EQ(inner->PopupMenu(), nullptr);
    EXPECT_EQ(inner->ContextMenu(), panels); // the parent's menu serves now
    panel->SetPopupMenu(nullptr);
    EXPECT_FALSE(rightClick(30, 30)); // no menu anywhere: the event goes on to the toolkit
    EXPECT_EQ(probe.Popups, 3);
}

// A windowless control that takes the keyboard and counts its paints.
class TFocusableSpot : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    bool Focusable() const override { return true; }
    void Paint() override { ++Paints; }
    int Paints = 0;
};

// The panel's paints, each with the part it repainted.
class TPaintLog : public QObject {
public:
    std::vector<QRect> Painted;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) Painted.push_back(static_cast<QPaintEvent*>(e)->rect());
        return false;
    }
};

// A window that loses the keyboard to another and gets it back (as a popup comes and goes)
// repaints nothing of a windowed control but the mark of its focused child, and that only while
// the keyboard is in use and so the mark is shown.
TEST(FocusMark, TheKeyboardLeavingAndComingBackRepaintsOnlyTheFocusMark) {
    TForm form(nullptr);
    TPanel* panel = PanelFilling(form);
    auto* spot = new TFocusableSpot(&form);
    spot->SetParent(panel);
    spot->SetBounds(20, 30, 40, 50);
    panel->SetFocusedChild(spot);
    form.Show();
    ASSERT_TRUE(WaitUntil([&] { return panel->Widget()->isVisible(); }));
    QCoreApplication::processEvents();
    TPaintLog log;
    panel->Widget()->installEventFilter(&log);
    auto leaveAndComeBack = [&] {
        log.Painted.clear();
        for (QEvent::Type type : {QEvent::FocusOut, QEvent::FocusIn}) {
            QFocusEvent e(type, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(panel->Widget(), &e);
            QCoreApplication::processEvents();
        }
    };
    for (bool cues : {false, true}) {
        TWinControl::SetKeyboardCues(cues);
        QCoreApplication::processEvents();
        leaveAndComeBack();
        if (!cues) {
            EXPECT_TRUE(log.Painted.empty()) << "repainted with no mark to show";
            continue;
        }
        ASSERT_FALSE(log.Painted.empty());
        for (const QRect& r : log.Painted) EXPECT_EQ(r, QRect(20, 30, 40, 50)) << "more than the mark repainted";
    }
    TWinControl::SetKeyboardCues(false);
    panel->Widget()->removeEventFilter(&log);
}

// A word longer than any line is given a place to break every 256 characters, across the runs
// it spans; ordinary words are shown as written.
TEST(RichText, AnOverlongWordGetsPlacesToBreak) {
    TComponent owner(nullptr);
    auto* form = new TForm(&owner);
    auto* box = new TRichEdit(form);
    box->SetParent(form);
    box->SetBounds(0, 0, 300, 200);
    form->Widget();
    const std::string word(300, 'x');
    box->LoadRichText("{\\rtf1 short words {\\b bold} " + word + "{\\b " + word + "} end\\par " + word + "}");
    const QString zwsp(QChar(0x200B));
    const QString x256(256, 'x');
    EXPECT_EQ(static_cast<QTextEdit*>(box->Widget())->toPlainText(),
              "short words bold " + x256 + zwsp + x256 + zwsp + QString(88, 'x') + " end\n" + x256 + zwsp +
                  QString(44, 'x'));
}

} // namespace

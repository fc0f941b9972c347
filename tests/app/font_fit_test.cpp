// Every text of the description and of the windows built from it fits its control as the author
// laid it out for the 96-dpi screen, measured with the fonts the platform stands in for the
// description's Windows faces.
#include "app/main_form.h"
#include "platform/controls/menus.h"
#include "platform/graphics/qt_util.h"
#include "platform/forms/screen.h"
#include "platform/controls/std_controls.h"
#include "setupctrls/board/board_highlight.h"
#include "setupctrls/board/popup_form.h"
#include "setupctrls/support/help_forms.h"
#include "setupctrls/support/setup_supporter.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Collects, for every control of a window, what does not fit.
void CheckControls(TWinControl* parent, const std::string& window, std::vector<std::string>& misfits) {
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* c = parent->Controls(i);
        if (!c->Visible()) continue;
        const std::string where = window + " / " + c->Name() + ": ";
        if (auto* label = dynamic_cast<TLabel*>(c)) {
            int width = QFontMetrics(ToQFont(label->Font())).horizontalAdvance(ToQString(label->Caption()));
            if (width > label->Width())
                misfits.push_back(where + std::to_string(width) + " > " + std::to_string(label->Width()));
        }
        auto* control = dynamic_cast<TWinControl*>(c);
        if (!control) continue;
        QWidget* w = control->Widget();
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            int width = button->fontMetrics().horizontalAdvance(button->text());
            if (width > room.width())
                misfits.push_back(where + "\"" + ToStdString(button->text()) + "\" " + std::to_string(width) +
                                  " > " + std::to_string(room.width()));
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, combo);
            for (int item = 0; item < combo->count(); ++item) {
                // The label is drawn one pixel in from each side of the field.
                int width = combo->fontMetrics().horizontalAdvance(combo->itemText(item));
                if (width > field.width() - 2)
                    misfits.push_back(where + "\"" + ToStdString(combo->itemText(item)) + "\" " +
                                      std::to_string(width) + " > " + std::to_string(field.width() - 2));
            }
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
            // The support text is longer than its box by design (it was on the original screen too,
            // by five lines or more): it scrolls.
            if (c->Name() == "TechMemo") continue;
            if (memo->verticalScrollBar()->maximum() > 0)
                misfits.push_back(where + "its text needs " +
                                  std::to_string(memo->verticalScrollBar()->maximum()) + " more line(s)");
        } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
            // Down to the last line with text on it; empty paragraphs at the end need no room.
            QTextDocument* document = rich->document();
            QTextBlock last = document->lastBlock();
            while (last.isValid() && last.text().trimmed().isEmpty())
                last = last.previous();
            int needed = last.isValid() ? static_cast<int>(std::ceil(
                                              document->documentLayout()->blockBoundingRect(last).bottom()))
                                        : 0;
            if (needed > rich->viewport()->height())
                misfits.push_back(where + "its text needs " + std::to_string(needed) + " of " +
                                  std::to_string(rich->viewport()->height()) + " pixels");
        }
        CheckControls(control, window, misfits);
    }
}

TEST(FontFit, EveryTextFitsItsControl) {
    TMainForm form(nullptr);
    form.SetVisible(true);
    std::vector<TBoardHighlight*> circles = {form.PCI104Highlight, form.PC104Highlight, form.header1highlight,
                                             form.header2highlight, form.dipSwitchHighlight};
    ASSERT_TRUE(WaitUntil([&] {
        return std::all_of(circles.begin(), circles.end(), [](TBoardHighlight* c) { return c->Rendered(); });
    }));
    // Every popup, the help and support windows, and the combo box at every position.
    for (TBoardHighlight* c : circles)
        c->Perform(CM_MOUSEENTER, 0, 0);
    form.SetSup->DeferredSetup();
    form.SetSup->HelpForm()->SetVisible(true);
    form.SetSup->TechForm()->SetVisible(true);
    ProcessEventsFor(50);

    std::vector<std::string> misfits;
    CheckControls(&form, form.Caption(), misfits);
    int windows = 0;
    for (int i = 0; i < Screen->FormCount(); ++i) {
        TForm* f = Screen->Forms(i);
        if (f == &form || !f->Visible()) continue;
        ++windows;
        CheckControls(f, f->Caption(), misfits);
    }
    EXPECT_EQ(windows, 7) << "five popups, the help and the support window";
    for (const std::string& m : misfits)
        ADD_FAILURE() << m;
    form.SetVisible(false);
}

} // namespace

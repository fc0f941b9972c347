#include "rich_edit.h"

#include "platform/graphics/font_stand_ins.h"
#include "platform/graphics/qt_util.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace {
// The longest run of characters without a place to break the line that is laid out as it stands.
// The toolkit looks for the end of a word before it breaks inside it, so that a word of n
// characters takes it n squared steps to wrap (seconds for a word of 40,000 characters in many
// formats); a longer word is given an invisible break opportunity (a zero-width space) every
// MaxUnbrokenWord characters. No text a person wrote has such words.
constexpr int MaxUnbrokenWord = 256;

// The run's text, with break opportunities in an overlong word; WordLength carries the length of
// the word that ends the text on to the next run of the paragraph.
QString WithBreaksInLongWords(const QString& text, int& WordLength) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c.isSpace()) {
            WordLength = 0;
        } else if (++WordLength > MaxUnbrokenWord && !c.isLowSurrogate()) {
            out += QChar(0x200B);
            WordLength = 1;
        }
        out += c;
    }
    return out;
}
} // namespace

TRichEdit::TRichEdit(TComponent* AOwner) : TCustomMemo(AOwner) { FScrollBars = ssBoth; }

QWidget* TRichEdit::CreateWidget(QWidget* parentWidget) { return new QTextEdit(parentWidget); }

void TRichEdit::ApplySettings() {
    auto* edit = static_cast<QTextEdit*>(FWidget);
    edit->setReadOnly(FReadOnly);
    // A read-only text is still read with the keyboard, line by line: its caret shows where the
    // reading is, for the eye and for a screen reader, and the text can be selected and copied.
    if (FReadOnly) edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    ApplyScrollBars(edit, FScrollBars);
    ApplyTextMargin(edit->document());
    edit->setLineWrapMode(FWordWrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, ToQColor(FColor));
    // The caret is drawn in the text colour, which stands out from the background (white on the
    // very dark green of the help text).
    const QColor base = ToQColor(FColor);
    palette.setColor(QPalette::Text, base.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black));
    edit->setPalette(palette);
}

void TRichEdit::ShowContent() {
    auto* edit = static_cast<QTextEdit*>(FWidget);
    QTextDocument* document = edit->document();
    document->clear();
    ApplyTextMargin(document);
    // The text is shown, never edited: no undo steps are kept, and every run goes in within one
    // edit, so that the document is laid out once, not once per run.
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (size_t i = 0; i < FContent.Paragraphs.size(); ++i) {
        if (i) cursor.insertBlock();
        int wordLength = 0;
        for (const TRichRun& run : FContent.Paragraphs[i].Runs) {
            QTextCharFormat format;
            format.setFontFamilies({FontFamilyFor(run.FontName.empty() ? "MS Sans Serif" : run.FontName)});
            // Whole pixels at the description's 96 dots per inch, as the text was laid out: a
            // fractional size would make every line a little taller than the author saw it.
            format.setProperty(QTextFormat::FontPixelSize,
                               std::max(1, static_cast<int>(std::lround(run.HalfPoints * ScreenPixelsPerInch / 144.0))));
            format.setFontWeight(run.Bold ? QFont::Bold : QFont::Normal);
            format.setForeground(ToQColor(run.Color));
            cursor.insertText(WithBreaksInLongWords(ToQString(run.Text), wordLength), format);
        }
    }
    cursor.endEditBlock();
    edit->moveCursor(QTextCursor::Start);
}

void TRichEdit::LoadRichText(const std::string& Rtf) {
    FContent = ParseRtf(Rtf);
    if (FWidget) ShowContent();
}

void TRichEdit::SetColor(TColor v) {
    TCustomMemo::SetColor(v);
    if (FWidget) ApplySettings();
}

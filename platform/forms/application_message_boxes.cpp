// Message boxes: modal, above every window of the program, and the windows that wait for them.
#include "application.h"

#include "form.h"
#include "platform/graphics/qt_util.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <algorithm>
#include <utility>
#include <vector>

int TApplication::MessageBox(const std::string& Text, const std::string& Caption, unsigned Flags) {
    if (MessageBoxHook) return MessageBoxHook(Text, Caption, Flags);
    // The box belongs to the program's active window (or the main window), so that the window
    // manager keeps it above that window, and it stays above the program's stay-on-top windows.
    QPointer<QMessageBox> owned = new QMessageBox(BoxOwner());
    struct Free {
        QPointer<QMessageBox>& box;
        ~Free() { delete box.data(); }
    } free{owned};
    QMessageBox& box = *owned;
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setWindowTitle(ToQString(Caption));
    box.setText(ToQString(Text));
    switch (Flags & 0xF0) {
    case MB_ICONSTOP: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    std::vector<std::pair<QMessageBox::StandardButton, int>> buttons;
    switch (Flags & 0xF) {
    case MB_OKCANCEL: buttons = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}; break;
    case MB_ABORTRETRYIGNORE:
        buttons = {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
        break;
    case MB_YESNOCANCEL:
        buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
        break;
    case MB_YESNO: buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}; break;
    case MB_RETRYCANCEL: buttons = {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}}; break;
    default: buttons = {{QMessageBox::Ok, IDOK}}; break;
    }
    QMessageBox::StandardButtons set;
    for (const auto& [b, id] : buttons) set |= b;
    box.setStandardButtons(set);
    size_t defaultIndex = (Flags >> 8) & 0xF;
    if (defaultIndex < buttons.size()) box.setDefaultButton(buttons[defaultIndex].first);
    box.show();
    box.raise();
    box.activateWindow();
    ++FMessageBoxes;
    box.exec();
    if (--FMessageBoxes == 0) {
        std::vector<TForm*> waiting;
        waiting.swap(FShowAfterBox);
        for (TForm* form : waiting) Protected(form, [form] { form->ShowAfterMessageBox(); });
    }
    // The owner may have gone while the box was open, taking the box with it.
    QAbstractButton* clicked = owned ? owned->clickedButton() : nullptr;
    for (const auto& [b, id] : buttons)
        if (clicked && clicked == owned->button(b)) return id;
    return (Flags & 0xF) == MB_OK ? IDOK : IDCANCEL;
}

void TApplication::ShowAfterMessageBox(TForm* form) {
    if (std::find(FShowAfterBox.begin(), FShowAfterBox.end(), form) == FShowAfterBox.end()) FShowAfterBox.push_back(form);
}

void TApplication::ForgetForm(TForm* form) {
    FShowAfterBox.erase(std::remove(FShowAfterBox.begin(), FShowAfterBox.end(), form), FShowAfterBox.end());
}

// The active window of the program, or else the main window, when it is on the screen.
QWidget* TApplication::BoxOwner() const {
    QWidget* owner = QApplication::activeWindow();
    if (!owner && FMainForm && FMainForm->HandleAllocated()) owner = FMainForm->Widget();
    if (!owner || !owner->isVisible() || (owner->windowState() & Qt::WindowMinimized)) return nullptr;
    return owner;
}

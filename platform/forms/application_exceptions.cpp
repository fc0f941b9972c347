// The standard report of an exception that reached the toolkit's call into the program, and of a
// main window that cannot be made.
#include "application.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

void TApplication::ReportStartFailure(const std::exception& e) {
    // Without its main window the program has nothing to show but the reason.
    std::fprintf(stderr, "%s: %s\n", FTitle.c_str(), e.what());
    MessageBox(std::string("The set-up program cannot start: ") + e.what(), FTitle, MB_OK | MB_ICONSTOP);
}

void TApplication::HandleException(TObject* Sender) noexcept {
    try {
        try {
            throw;
        } catch (const Exception& e) {
            if (OnException)
                OnException(Sender, e);
            else
                ShowException(e);
        } catch (const std::exception& e) {
            Exception wrapped(e.what());
            if (OnException)
                OnException(Sender, wrapped);
            else
                ShowException(wrapped);
        } catch (...) {
            Exception wrapped("Unknown exception");
            if (OnException)
                OnException(Sender, wrapped);
            else
                ShowException(wrapped);
        }
    } catch (...) {
        // The report itself failed; nothing more can be said safely.
    }
}

void TApplication::ShowException(const Exception& E) {
    std::string text = E.Message();
    if (!text.empty() && text.back() != '.') text += '.';
    // The box opens once the event that raised the exception is finished, never inside a paint;
    // the same message is not stacked while its box is still pending or open.
    if (text == FPendingMessage) return;
    FPendingMessage = text;
    QTimer::singleShot(0, FQtApp.get(), [this, text] {
        MessageBox(text, FTitle, MB_OK | MB_ICONSTOP);
        FPendingMessage.clear();
    });
}

// TApplication: the message loop, the idle event, message boxes and the standard exception report.
#pragma once

#include "platform/objects/component.h"
#include "platform/objects/exception.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QApplication;
class QTimer;
class QWidget;
class TForm;
class TScreen;

using TIdleEvent = TMethod<void(TObject* Sender, bool& Done)>;
using TExceptionEvent = TMethod<void(TObject* Sender, const Exception& E)>;

class TApplication : public TComponent {
public:
    // Sets up the toolkit; argc and argv must outlive the application object. When the toolkit
    // cannot start on its display platform (no display, or one that does not answer), the program
    // says so in one line on the standard error, after CommandName, and ends with status 1.
    TApplication(int& argc, char** argv);
    static inline std::string CommandName = "hx-octser-setup";
    ~TApplication() override;
    std::string ClassName() const override { return "TApplication"; }

    void Initialize() {}
    // Constructs a form owned by the application; the first one becomes the main form.
    template <typename T>
    void CreateForm(T*& Reference) {
        T* form = new T(this);
        Reference = form;
        RegisterCreatedForm(form);
    }
    // Creates the main form, then runs the message loop; returns the exit code. A form that
    // cannot be made (its description is broken) is reported and gives exit code 1.
    template <typename T>
    int RunMainForm(T*& Reference) {
        try {
            CreateForm(Reference);
        } catch (const std::exception& e) {
            ReportStartFailure(e);
            return 1;
        }
        return Run();
    }
    TForm* MainForm() const { return FMainForm; }
    void SetMainForm(TForm* form) { FMainForm = form; }

    // Shows the main form and runs the message loop until Terminate; returns the exit code.
    int Run();
    void Terminate();
    bool Terminated() const { return FTerminated; }
    // Handles the messages that are waiting, then returns.
    void ProcessMessages();

    // The icon of every window and of the task-bar entry, from PNG bytes; bad bytes leave the default.
    // The windows' icon, as the build embeds it: its width and height as 16-bit little-endian
    // numbers, then its pixels row by row as 32-bit little-endian ARGB words; ready to use without
    // decoding. Data of any other length leaves the toolkit's default icon.
    void SetIcon(std::string_view pixels);
    // The reverse-DNS id that ties the windows to the program's desktop entry: the X11 window
    // class and the Wayland app id. Set before the first window is made.
    void SetApplicationId(const std::string& Id);
    // The name people hear for the program (assistive technology lists applications by it); the
    // application id stays the toolkit's application name, the window class.
    void SetAccessibleName(const std::string& Name);

    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& v) { FTitle = v; }

    // Run whenever the message loop finds no message waiting; a window that was just shown is
    // painted first, as its paint is as good as waiting.
    TIdleEvent OnIdle;
    // Replaces the message box of the standard exception report when assigned.
    TExceptionEvent OnException;

    // The standard exception report; call it from a catch block. Never throws.
    void HandleException(TObject* Sender) noexcept;
    // Shows the message of an exception in a message box once the current event is done.
    void ShowException(const Exception& E);

    // A modal message box with classic style flags; returns the IDOK-style answer.
    int MessageBox(const std::string& Text, const std::string& Caption, unsigned Flags);
    // A message box is open and waits for its answer.
    bool MessageBoxOpen() const { return FMessageBoxes > 0; }
    // Shows the form once every open message box is answered.
    void ShowAfterMessageBox(TForm* form);
    // A form that goes away is no longer waited for.
    void ForgetForm(TForm* form);
    // Tests answer message boxes through this instead of the screen.
    std::function<int(const std::string& Text, const std::string& Caption, unsigned Flags)> MessageBoxHook;

private:
    // Chooses the display platform and starts the toolkit on it.
    void StartToolkit(int& argc, char** argv);
    void MakeToolkitApplication(int& argc, char** argv);
    void RegisterCreatedForm(TForm* form);
    void ReportStartFailure(const std::exception& e);
    void Idle();
    // A window shown a moment ago has not painted its first frame yet; such windows are awaited.
    bool FramePending() const;
    QWidget* BoxOwner() const;

    std::unique_ptr<QApplication> FQtApp;
    std::unique_ptr<TScreen> FScreen;
    TForm* FMainForm = nullptr;
    bool FTerminated = false;
    bool FInIdle = false;
    std::string FTitle = "Setup";
    std::string FPendingMessage;
    int FMessageBoxes = 0;
    std::vector<TForm*> FShowAfterBox;
};

extern TApplication* Application;

// The display platform the program asks for: on a Wayland session with an X display as well
// (XWayland) it uses X, where a program places its own windows, unless the user chose a platform
// (QT_QPA_PLATFORM or -platform); on a Wayland session without X, Wayland; empty leaves the
// toolkit's own choice.
std::string PreferredPlatform(const char* qpaPlatform, const char* waylandDisplay, const char* display,
                              int argc, char** argv);

// Why the toolkit could not open a display on the platform (as the program chose or was given it,
// with the display named by -display or the environment), for the one line the program says.
std::string DisplayUnavailable(const std::string& platform, const char* display, const char* waylandDisplay);

// The display platform the program would start on when no installed plugin of the toolkit offers
// it (the toolkit would abort on it); empty when it is there or the toolkit chooses for itself.
std::string UnavailablePlatform(int argc, char** argv);

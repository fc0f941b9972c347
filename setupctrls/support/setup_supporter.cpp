/*
 * Builds the support parts of a set-up program at the first idle moment: the title label, the help
 * and support windows and, when the application can name cards, a cards window filled from the PCI
 * enumeration records in the registry. One timer window with one timer id does two jobs. While
 * help is pending, a tick shows the help window once; after that, ticks run calibration passes
 * while calibration is on. UpdateTimer kills and re-arms the timer from FHelpPending and
 * FCalibrating, so it must follow every change to either. A pass writes one text per channel into
 * the application's display groups and hands the buttons back when calibration fails or is
 * cancelled.
 */
#include "setup_supporter.h"

#include "help_forms.h"
#include "platform/forms/application.h"
#include "platform/objects/exception.h"
#include "platform/forms/form.h"
#include "platform/controls/list_box.h"
#include "platform/controls/menus.h"
#include "platform/objects/registry.h"
#include "platform/forms/screen.h"
#include "platform/controls/std_controls.h"

#include <array>
#include <cstring>

namespace {
// The header's TimerRunning asks the timer window about id 1 directly, so this value must stay 1.
constexpr unsigned HelpTimerId = 1;
// Ticks come at most ten times a second, so the help window appears about a tenth of a second
// after the deferred set-up arms the timer.
constexpr unsigned TimerInterval = 100; // milliseconds

// 64 bytes, as the header's static_assert fixes; the registry data is cut into records of this
// size.
constexpr std::size_t RecordSize = sizeof(PCI_COMMON_CONFIG);
// Caps the stack buffer in ListCards at 64 records of 64 bytes, 4096 bytes in all.
constexpr std::size_t MaxRecords = 64;

// Builds the vendor identifier from the record's first two bytes, low byte first, so the result
// does not depend on the host's byte order. For example, bytes 3E 6A give 0x6A3E.
std::uint16_t VendorOf(const PCI_COMMON_CONFIG& record) {
    const auto* b = reinterpret_cast<const std::uint8_t*>(&record);
    return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}
} // namespace

// The timer window sends every message to TimerWndProc on this object; it exists from construction
// on, so UpdateTimer and TimerRunning can always use it.
TSetupSupporter::TSetupSupporter(TComponent* AOwner)
    : TComponent(AOwner),
      FTimerWindow(std::make_unique<TTimerWindow>(TTimerWindow::THandler::Of<&TSetupSupporter::TimerWndProc>(this))) {}

// Calibration is switched off and the timer killed before the timer window is released at the end
// of the destructor.
TSetupSupporter::~TSetupSupporter() {
    FCalibrating = false;
    FTimerWindow->KillTimer(HelpTimerId);
    FTimerWindow.reset();
}

// Gives nullptr when the owner is not a form; DeferredSetup then makes the supporter the owner of
// what it builds and leaves the label without a parent.
TForm* TSetupSupporter::MainWindow() const { return dynamic_cast<TForm*>(Owner()); }

// Clearing OnIdle before the set-up means the repeated idle events run the set-up only once. The
// Done flag is left as the application passed it.
void TSetupSupporter::AppIdle(TObject* Sender, bool&) {
    if (auto* app = dynamic_cast<TApplication*>(Sender)) app->OnIdle = {};
    DeferredSetup();
}

// The caption waits for the cards listing because its wording depends on whether a card was
// listed. The timer is armed last, so the help window appears only once everything else is built.
void TSetupSupporter::DeferredSetup() {
    const std::string cardName = CardName();
    TForm* main = MainWindow();

    auto* label = new TLabel(main ? static_cast<TComponent*>(main) : this);
    label->SetName("HeaderLabel");
    label->SetCaption("HeaderLabel"); // a label shows its name until it is given a caption
    if (main) label->SetParent(main);
    label->SetAlign(alTop);
    label->SetAlignment(taCenter);
    label->SetTransparent(true);
    label->Font().SetName("Arial");
    label->Font().SetSize(18);
    label->Font().SetStyle({fsBold});
    label->Font().SetColor(clBlack);
    FHeaderLabel = label;

    TComponent* windowOwner = main ? static_cast<TComponent*>(main) : this;
    // With no Screen object, ScaleToScreen is given a height of 0.
    FHelpForm = new THelpForm(windowOwner, *this, Screen ? Screen->Height() : 0);
    FTechForm = new TTechForm(windowOwner, *this);

    // Only a program that can name cards gets the listing; for any other a card counts as found.
    bool cardFound = true;
    if (OnGetCardString) {
        // Only this branch can leave cardFound false, so ListCards has to prove that a card is
        // there.
        cardFound = false;
        try {
            BuildCardsListing(main, cardFound);
        } catch (...) {
            // The cards could not be read (or named): say why, then go on with the lines listed
            // so far, so that the title and the help window still come.
            if (Application) Application->HandleException(this);
        }
    }

    if (cardFound) {
        // For example, with the card name HX-OCTSER and bSeries set, the title reads "HX-OCTSER
        // Series Setup Program". When no card is found, it reads "No HX-OCTSER Series Card Found".
        label->SetCaption(cardName + (bSeries ? " Series" : "") + " Setup Program");
    } else {
        // FPCIForm is still null when the exception came from adding the menu entry, before the
        // window was built.
        if (FPCIForm) FPCIForm->PCIMemo->SetText("No Card Found In Registry");
        label->SetCaption("No " + cardName + (bSeries ? " Series Card" : "") + " Found");
    }

    // The help window waits for the first tick; UpdateTimer starts the timer because FHelpPending
    // is now set.
    FHelpPending = true;
    UpdateTimer();
}

// The menu entry comes first. The window comes next, and its constructor shows it, so it is on
// screen before ListCards fills it.
void TSetupSupporter::BuildCardsListing(TForm* Main, bool& CardFound) {
    AddCardsMenuEntry(Main);
    FPCIForm = new TPCIForm(Main ? static_cast<TComponent*>(Main) : this, *this);
    ListCards(CardFound);
}

// Only a top-level item captioned exactly "&File" gets the entry, at position 0, above what it
// already holds. With no menu or no such item, nothing is added and no error is raised.
void TSetupSupporter::AddCardsMenuEntry(TForm* Main) {
    TMainMenu* menu = Main ? Main->Menu() : nullptr;
    if (!menu) return;
    TMenuItem* items = menu->Items();
    for (int i = 0; i < items->Count(); ++i) {
        TMenuItem* file = items->Items(i);
        if (file->Caption() != "&File") continue;
        auto* entry = new TMenuItem(file);
        entry->SetName("DisplayPCI");
        entry->SetCaption("Display " + CardName() + " Cards Installed");
        entry->OnClick = TNotifyEvent::Of<&TSetupSupporter::DisplayPCIClick>(this);
        file->Insert(0, entry);
        return;
    }
}

// Reads the records of the card enumeration and lists the maker's cards that the application can
// name; CardFound is set as soon as one line is listed. A registry error leaves here before the
// memo is touched.
void TSetupSupporter::ListCards(bool& CardFound) {
    // The buffer starts zeroed; records past recordCount are never read.
    std::array<PCI_COMMON_CONFIG, MaxRecords> records{};
    std::size_t recordCount = 0;
    std::int32_t count = 0;
    {
        TRegistry reg;
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        reg.OpenKey(TSysfsPciRegistryStore::EnumerationKey, true);
        try {
            // A missing NumDevices raises ERegistryException, which counts as zero devices.
            count = reg.ReadInteger("NumDevices");
        } catch (const ERegistryException&) {
            count = 0;
        }
        if (count > 0) {
            // Data longer than the count promises is refused; beyond the 64 records the buffer
            // holds, whole records are ignored.
            std::vector<std::uint8_t> data =
                reg.ReadBinaryData("PCICommonConfig", static_cast<std::size_t>(count) * RecordSize);
            // A whole number of records, at most 64. For example, 200 bytes give 3 records and the
            // last 8 bytes are dropped.
            recordCount = std::min(data.size() / RecordSize, MaxRecords);
            if (recordCount > 0) std::memcpy(records.data(), data.data(), recordCount * RecordSize);
        }
        // The key is closed inside the block, before reg goes out of scope at the brace.
        reg.CloseKey();
    }
    // When the count is zero or negative, the memo is left as it is and CardFound stays false, so
    // the caller writes "No Card Found In Registry".
    if (count <= 0) return;

    std::vector<std::string> lines;
    // The memo is emptied once the count is positive, even when no record turns out to be the
    // maker's.
    FPCIForm->PCIMemo->Clear();
    for (std::size_t i = 0; i < recordCount; ++i) {
        if (VendorOf(records[i]) != MakerVendorID) continue;
        std::string line = OnGetCardString(this, &records[i]);
        // An empty text from the handler means the card is not named: it is neither listed nor
        // counted as found.
        if (line.empty()) continue;
        lines.push_back(std::move(line));
        // The whole list is written after each line, so a later handler call that throws still
        // leaves every earlier line on screen.
        FPCIForm->PCIMemo->SetLines(lines);
        CardFound = true;
    }
}

// Killing the timer first means every call restarts the period. When SetTimer fails, the exception
// goes to whoever changed the flag.
void TSetupSupporter::UpdateTimer() {
    FTimerWindow->KillTimer(HelpTimerId);
    if ((FCalibrating || FHelpPending) && !FTimerWindow->SetTimer(HelpTimerId, TimerInterval))
        throw EOutOfResources("Not enough timers available");
}

// Other messages are ignored. An exception from a tick is reported and stops in this handler.
void TSetupSupporter::TimerWndProc(TMessage& Message) {
    if (Message.Msg != WM_TIMER) return;
    try {
        TimerTick();
    } catch (...) {
        if (Application) Application->HandleException(this);
    }
}

// A pending help display takes the whole tick, so no calibration pass runs on it. If ShowForm
// throws, FHelpPending stays set and the next tick tries again.
void TSetupSupporter::TimerTick() {
    if (FHelpPending) {
        if (FHelpForm) FHelpForm->ShowForm();
        FHelpPending = false;
        UpdateTimer();
        return;
    }
    CalibrationPass();
}

void TSetupSupporter::SetOnBeginCalib(const TNotifyEvent& v) {
    FOnBeginCalib = v;
    UpdateTimer();
}

void TSetupSupporter::SetCalibrating(bool Value) {
    // Setting the value it already has leaves the timer untouched, so its period is not restarted.
    if (Value == FCalibrating) return;
    FCalibrating = Value;
    UpdateTimer();
}

void TSetupSupporter::SetCalibGroups(std::vector<TCalibGroup> Groups) {
    // The check comes before the move, so a refused list leaves the groups in place as they were.
    if (Groups.size() > MaxCalibGroups)
        throw EListError("A calibration has at most " + std::to_string(MaxCalibGroups) + " display groups");
    FCalibGroups = std::move(Groups);
}

void TSetupSupporter::CalibrationPass() {
    // A handler that runs a message loop of its own lets ticks through; they must not start a
    // second pass inside this one.
    if (FInPass) return;
    // TPassEnd clears FInPass on every way out of the pass, whether by a return or by an exception
    // from a handler.
    FInPass = true;
    struct TPassEnd {
        bool& f;
        ~TPassEnd() { f = false; }
    } passEnd{FInPass};

    if (FOnBeginCalib) FOnBeginCalib(this);
    // Without the text handler, calibration is switched off, a box explains why, and the buttons
    // go back to Start.
    if (!OnGetCalibString) {
        SetCalibrating(false);
        if (Application)
            Application->MessageBox("Error: calibration begun, but OnGetCalibString isn't assigned.",
                                    "OnGetCalibString Not Assigned",
                                    MB_OK | MB_ICONEXCLAMATION | MB_SETFOREGROUND | MB_TOPMOST);
        RestoreStartButtons();
        return;
    }
    for (const TCalibGroup& group : FCalibGroups)
        if (TControl* hidden = group.HiddenControl()) hidden->SetVisible(false);
    // The handler gets this flag by reference and can clear it. It stays true only when no call
    // for any channel clears it, and that counts as total failure.
    bool itsAllBad = true;
    // With Channels set to 0, no channel is read, so the flag stays true and the pass goes
    // straight to the failure box.
    for (unsigned channel = 0; channel < Channels; ++channel) {
        const auto ch = static_cast<std::uint8_t>(channel);
        ShowChannelResult(ch, OnGetCalibString(this, ch, itsAllBad));
    }
    // After a good pass, calibration stays on and the next tick runs another pass.
    if (!itsAllBad) return;
    // Off before the box opens, so that no tick arrives while it is open.
    SetCalibrating(false);
    const int answer =
        Application ? Application->MessageBox(
                          "Total A/D failure. The card may not be installed, or it may be installed at a different "
                          "base address.",
                          "Total A/D failure",
                          MB_RETRYCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON2 | MB_SETFOREGROUND | MB_TOPMOST)
                    : IDCANCEL;
    // Retry switches calibration on again, which restarts the timer. Cancel, or having no
    // Application object, hands the buttons back and leaves calibration off.
    if (answer == IDRETRY)
        SetCalibrating(true);
    else
        RestoreStartButtons();
}

void TSetupSupporter::ShowChannelResult(std::uint8_t Channel, const std::string& Text) {
    // std::to_string receives the channel promoted to int, so channel 3 with text "OK" gives
    // "Channel 3\tOK", not a raw character.
    const std::string line = "Channel " + std::to_string(Channel) + "\t" + Text;
    for (const TCalibGroup& group : FCalibGroups) {
        TListBox* list = group.ResultList();
        // Items are replaced, never added: a list without an item for this channel shows nothing.
        if (list && Channel < list->Count()) list->SetItem(Channel, line);
    }
}

void TSetupSupporter::RestoreStartButtons() {
    // With ChangeButtons clear, the buttons are not touched, and only calibration is switched off.
    if (ChangeButtons)
        for (const TCalibGroup& group : FCalibGroups)
            if (TButton* button = group.ToggleButton()) {
                button->OnClick = OnStartButtonClick;
                button->SetCaption("Start");
            }
    SetCalibrating(false);
}

void TSetupSupporter::CloseButtonClick(TObject* Sender) {
    auto* control = dynamic_cast<TControl*>(Sender);
    // A button placed straight on its window hides that window; anything without a parent does
    // nothing.
    if (control && control->Parent()) control->Parent()->Hide();
}

void TSetupSupporter::DisplayPCIClick(TObject*) {
    if (!FPCIForm) return;
    FPCIForm->ShowForm();
}

std::string TSetupSupporter::HelpText() const {
    const std::string crlf = "\r\n";
    std::string t;
    // The colour table holds entries 0 to 3, which \cf0 to \cf3 in the texts below select; \cf1,
    // \cf2 and \cf3 colour the yellow, blue and red circle names.
    t += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Verdana;}}"
         "{\\colortbl\\red255\\green255\\blue255;\\red255\\green255\\blue64;\\red64\\green64\\blue255;"
         "\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs24\\cf0" + crlf;
    t += CompanyName;
    t += " ";
    t += CardName();
    if (bSeries) t += " Series";
    t += " Setup Program\\par\\par" + crlf;
    t += "This program will help you configure the option jumpers and settings associated with this product. "
         "You should have the product in-hand when first using this program.\\par\\par" + crlf;
    t += "{\\cf1\\fs32\\b Yellow circles} provide information on configuring jumpers and switches.\\par\\par" + crlf;
    t += "{\\cf2\\fs32\\b Blue circles} are informational only. They provide information on standard and optional "
         "features of the product family.\\par\\par" + crlf;
    t += "{\\cf3\\fs32\\b Red circles} handle calibration and types of configuration that require actually "
         "controlling the hardware device. Run this setup program again once the card is installed. ";
    t += "Repeat the {\\cf1 setup circles} (using the same settings) to configure this program, then perform the "
         "{\\cf3 calibration circles}.\\par\\par" + crlf;
    t += "{\\fs32\\b General Tips:} Recommended monitor resolution for this setup program is 1280x960 or larger. On "
         "a lower resolution the screen will get crowded quickly. On a higher resolution you will probably want to "
         "resize these screens larger.\\par\\par" + crlf;
    t += "Mouse over the highlight circles to see configuration or information popups for {\\cf1 setup}, "
         "{\\cf2 features}, and {\\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. ";
    t += "You can have all or as many of these popups onscreen at the same time as you desire.\\par\\par" + crlf;
    if (MultiPort) {
        t += "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the configuration "
             "options for each port are handled identically; ";
        t += "this program only shows the setup once, but you need to perform this setup for each group of options "
             "on your device.\\par\\par" + crlf;
    }
    // This line names the same menu entry that AddCardsMenuEntry adds, and it appears only when
    // that entry can exist.
    if (OnGetCardString.Assigned()) {
        t += "To see a list of ";
        t += CardName();
        t += " cards installed, click \"Display ";
        t += CardName();
        t += " Cards Installed\" under the File menu.\\par\\par" + crlf;
    }
    // Closes the group that the opening {\rtf1 began.
    t += "}";
    return t;
}

// Two paragraphs, with a blank line between them, built from CompanyName and CallHow.
std::string TSetupSupporter::SupportText() const {
    return "There are several ways to get technical support. First and fastest is to skim the relevant sections of "
           "the manual. However, some questions require personal assistance, and " +
           CompanyName + " stands ready to provide that help. You can call us " + CallHow +
           " for any of your product questions." + "\r\n\r\n" +
           "In order to provide the best and fastest support possible, we ask that you be at your computer when you "
           "call, and have the " +
           CompanyName + " product manual and Software Master CD at hand.";
}

// The installed-cards listing: the registry-like stores, the rules of the read, the window and
// its File-menu entry.
#include "setupctrls/support/help_forms.h"
#include "setupctrls/support/setup_supporter.h"

#include "platform/forms/form.h"
#include "platform/controls/menus.h"
#include "platform/objects/registry.h"
#include "platform/controls/std_controls.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <sys/stat.h>

#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <map>

namespace {

namespace fs = std::filesystem;
using TBytes = std::vector<std::uint8_t>;

// The key the listing reads. Every test here puts it under HKEY_LOCAL_MACHINE, and a store answers
// for it with the NumDevices and PCICommonConfig values.
const std::string Key = "Software\\CARDSCAN\\BrdEnumSvc\\Parameters";

// A 64-byte configuration header with the vendor and device words set.
TBytes Record(std::uint16_t vendor, std::uint16_t device) {
    // Every record is exactly 64 bytes, so N packed records take N*64 bytes and a test can count
    // records by size. Bytes not set below stay zero.
    TBytes r(64, 0);
    // The vendor word goes in bytes 0-1 and the device word in bytes 2-3, low byte first. A vendor
    // of 0x1234 gives r[0]=0x34 and r[1]=0x12.
    r[0] = static_cast<std::uint8_t>(vendor);
    r[1] = static_cast<std::uint8_t>(vendor >> 8);
    r[2] = static_cast<std::uint8_t>(device);
    r[3] = static_cast<std::uint8_t>(device >> 8);
    // This byte is why every expected memo line in these tests ends in "rev 2".
    r[8] = 0x02; // revision, for a handler that reads further into the record
    return r;
}

// Packs one Record per pair in list order, so record i starts at byte 64*i. An empty list gives no
// bytes.
TBytes Records(std::initializer_list<std::pair<std::uint16_t, std::uint16_t>> list) {
    TBytes all;
    for (auto [vendor, device] : list) {
        TBytes r = Record(vendor, device);
        all.insert(all.end(), r.begin(), r.end());
    }
    return all;
}

// A vendor word other than MakerVendorID, for records the listing must pass over.
constexpr std::uint16_t Other = 0x8086;

// Names devices 1 and 2, leaves device 3 unnamed and fails on device 4; notes every device it is
// asked about.
struct TCardNamer {
    // Device words in the order the supporter called the handler. Tests compare it to see which
    // records reached the handler and that a record is never read twice.
    std::vector<std::uint16_t> Asked;
    // Checks that the sender is the supporter and that only the maker's records arrive. An empty
    // return is a card with no line. The throw on device 4 lets tests see how a handler error is
    // reported.
    std::string Name(TObject* Sender, PPCI_COMMON_CONFIG PCC) {
        EXPECT_NE(dynamic_cast<TSetupSupporter*>(Sender), nullptr);
        Asked.push_back(PCC->DeviceID);
        EXPECT_EQ(PCC->VendorID, MakerVendorID);
        if (PCC->DeviceID == 3) return "";
        if (PCC->DeviceID == 4) throw Exception("cannot name device 4");
        // Builds the line from the device and revision numbers. A record (maker, 1) with revision
        // byte 2 yields a line ending in "device 1 rev 2".
        return "HX-OCTSER device " + std::to_string(PCC->DeviceID) + " rev " + std::to_string(PCC->RevisionID);
    }
};

// Puts a store in place for one test and restores the previous one.
class TStoreScope {
public:
    // SetRegistryStore returns the store it replaces. Keeping it lets the destructor put it back,
    // even when an ASSERT returns from the test early.
    explicit TStoreScope(std::shared_ptr<const TRegistryStore> store) : FSaved(SetRegistryStore(std::move(store))) {}
    ~TStoreScope() { SetRegistryStore(FSaved); }

private:
    std::shared_ptr<const TRegistryStore> FSaved;
};

// A main window with "&File" (holding "&Exit") and "&Help", and a supporter that names cards.
struct TCardsProgram {
    // The root owner. Members are initialised in declaration order, so Owner must come before
    // Main, and Main before Supporter.
    TComponent Owner{nullptr};
    // Needs Owner to be already built, which holds because it is declared above.
    TForm* Main = new TForm(&Owner);
    TMainMenu* Menu = nullptr;
    TMenuItem* File = nullptr;
    // Created under Main, which exists by now because it is declared earlier.
    TSetupSupporter* Supporter = new TSetupSupporter(Main);
    // The supporter's handler points at this member, so the member must live as long as the
    // program object.
    TCardNamer Namer;

    // fileCaption and withMenu let the menu tests change the File caption or build the window with
    // no main menu. Without a menu, Menu and File stay null.
    explicit TCardsProgram(const char* fileCaption = "&File", bool withMenu = true) {
        Main->SetName("MainForm");
        if (withMenu) {
            Menu = new TMainMenu(Main);
            File = new TMenuItem(Menu);
            File->SetCaption(fileCaption);
            // Before the set-up, Exit is File's only item, so a count of 2 afterwards means
            // exactly one entry was added.
            auto* exit = new TMenuItem(File);
            exit->SetCaption("&Exit");
            File->Add(exit);
            auto* help = new TMenuItem(Menu);
            help->SetCaption("&Help");
            Menu->Items()->Add(File);
            Menu->Items()->Add(help);
            Main->SetMenu(Menu);
        }
        Supporter->CompanyName = "Halvern";
        Supporter->CardNameA = "HX-OCTSER";
        // Without this handler no listing is built at all; see the test that clears it.
        Supporter->OnGetCardString = TPCIEvent::Of<&TCardNamer::Name>(&Namer);
    }
    // Valid only after DeferredSetup has built the listing window, because PCIForm() is null when
    // no handler is set.
    std::string Memo() const { return Supporter->PCIForm()->PCIMemo->Text(); }
    std::string Title() const { return Supporter->HeaderLabel()->Caption(); }
};

// The three possible outcomes: the title when a card was listed, the title when none was, and the
// memo text when no line came out.
const std::string Found = "HX-OCTSER Series Setup Program";
const std::string NotFound = "No HX-OCTSER Series Card Found";
const std::string NoCard = "No Card Found In Registry";

TEST(CardsListing, RegistryRowsDecideTheLinesAndTheTitle) {
    struct Row {
        const char* Name;
        bool KeyExists;
        // An empty optional means the value is not written to the store at all.
        std::optional<TRegValue> NumDevices, Config;
        // Device words the handler must see, in this order.
        std::vector<std::uint16_t> Asked;
        std::string Memo;
        std::string Error; // reported through the exception report, then no card counts as found
    };
    const TRegValue two = TRegValue::Integer(2);
    const TBytes pair = Records({{MakerVendorID, 1}, {MakerVendorID, 2}});
    // 70 records for devices 100 to 169, more than the 64 the listing reads.
    TBytes seventy;
    for (int i = 0; i < 70; ++i) {
        TBytes r = Record(MakerVendorID, static_cast<std::uint16_t>(100 + i));
        seventy.insert(seventy.end(), r.begin(), r.end());
    }
    std::vector<std::uint16_t> first64;
    std::string first64Lines;
    // The expected result for seventy: only devices 100 to 163 are asked, one line each, joined by
    // newlines with none after the last.
    for (int i = 0; i < 64; ++i) {
        first64.push_back(static_cast<std::uint16_t>(100 + i));
        first64Lines += (i ? "\n" : "") + std::string("HX-OCTSER device ") + std::to_string(100 + i) + " rev 2";
    }
    // Two whole records plus 10 stray bytes make 138 bytes. With NumDevices at 3, the reader keeps
    // the 2 whole records and drops the tail.
    TBytes shortByTen = pair;
    shortByTen.resize(shortByTen.size() + 10, 0xEE);
    // The error reported when PCICommonConfig has the wrong type or is longer than NumDevices
    // allows.
    const std::string invalid = "Invalid data type for 'PCICommonConfig'";
    const std::string twoLines = "HX-OCTSER device 1 rev 2\nHX-OCTSER device 2 rev 2";

    // Read together, the rows give these rules. NumDevices must be a positive integer.
    // PCICommonConfig must be binary or of an unnamed type and no longer than NumDevices*64. Only
    // whole 64-byte records count, only the first 64 records are read, and only the maker's
    // records reach the handler.
    const Row rows[] = {
        {"two matches in record order", true, two, TRegValue::Binary(pair), {1, 2}, twoLines, ""},
        {"key missing", false, {}, {}, {}, NoCard, ""},
        {"NumDevices missing", true, {}, TRegValue::Binary(pair), {}, NoCard, ""},
        {"NumDevices a string", true, TRegValue::String("2"), TRegValue::Binary(pair), {}, NoCard, ""},
        {"NumDevices binary", true, TRegValue::Binary({2, 0, 0, 0}), TRegValue::Binary(pair), {}, NoCard, ""},
        {"NumDevices zero", true, TRegValue::Integer(0), TRegValue::Binary(pair), {}, NoCard, ""},
        {"NumDevices negative", true, TRegValue::Integer(0xFFFFFFFFu), TRegValue::Binary(pair), {}, NoCard, ""},
        {"PCICommonConfig missing", true, two, {}, {}, NoCard, ""},
        {"one record of exactly 64 bytes", true, TRegValue::Integer(1), TRegValue::Binary(Record(MakerVendorID, 2)),
         {2}, "HX-OCTSER device 2 rev 2", ""},
        {"shorter: only whole records", true, TRegValue::Integer(3), TRegValue::Binary(shortByTen), {1, 2}, twoLines,
         ""},
        {"half a record", true, two, TRegValue::Binary(TBytes(63, 0x3E)), {}, NoCard, ""},
        {"longer than NumDevices promises", true, TRegValue::Integer(1), TRegValue::Binary(pair), {}, NoCard, invalid},
        {"stored as a string", true, two, TRegValue::String("records"), {}, NoCard, invalid},
        {"stored as an expandable string", true, two, TRegValue::String("%x%", rdExpandString), {}, NoCard, invalid},
        {"stored as an integer", true, two, TRegValue::Integer(7), {}, NoCard, invalid},
        {"a type without a name reads as bytes", true, two, TRegValue{rdUnknown, pair}, {1, 2}, twoLines, ""},
        {"other vendors never reach the handler", true, TRegValue::Integer(3),
         TRegValue::Binary(Records({{MakerVendorID, 1}, {Other, 9}, {MakerVendorID, 2}})), {1, 2}, twoLines, ""},
        {"vendor word is little-endian", true, two, TRegValue::Binary(Records({{0x3E6A, 1}, {MakerVendorID, 2}})),
         {2}, "HX-OCTSER device 2 rev 2", ""},
        {"empty names are skipped", true, two, TRegValue::Binary(Records({{MakerVendorID, 3}, {MakerVendorID, 1}})),
         {3, 1}, "HX-OCTSER device 1 rev 2", ""},
        {"only empty names", true, TRegValue::Integer(1), TRegValue::Binary(Record(MakerVendorID, 3)), {3}, NoCard,
         ""},
        {"only other vendors", true, TRegValue::Integer(1), TRegValue::Binary(Record(Other, 1)), {}, NoCard, ""},
        {"a handler error keeps the lines listed before it", true, TRegValue::Integer(3),
         TRegValue::Binary(Records({{MakerVendorID, 1}, {MakerVendorID, 4}, {MakerVendorID, 2}})), {1, 4},
         "HX-OCTSER device 1 rev 2", "cannot name device 4"},
        {"a handler error on the first card", true, two,
         TRegValue::Binary(Records({{MakerVendorID, 4}, {MakerVendorID, 1}})), {4}, NoCard, "cannot name device 4"},
        {"more than 64 records: the first 64", true, TRegValue::Integer(70), TRegValue::Binary(seventy), first64,
         first64Lines, ""},
        {"NumDevices far above what is stored", true, TRegValue::Integer(0x7FFFFFFF), TRegValue::Binary(pair), {1, 2},
         twoLines, ""},
    };
    for (const Row& row : rows) {
        // A fresh store for each row, so no row sees another row's values. Without AddKey and
        // values the store is empty.
        auto store = std::make_shared<TMemoryRegistryStore>();
        if (row.KeyExists) store->AddKey(HKEY_LOCAL_MACHINE, Key);
        if (row.NumDevices) store->SetValue(HKEY_LOCAL_MACHINE, Key, "NumDevices", *row.NumDevices);
        if (row.Config) store->SetValue(HKEY_LOCAL_MACHINE, Key, "PCICommonConfig", *row.Config);
        // The store is in place before the program exists, and the old one is restored at the end
        // of each pass.
        TStoreScope scope(store);
        TExceptionRecorder recorder;
        TCardsProgram program;
        // Runs the read and builds the windows. Every expectation below is checked after it.
        program.Supporter->DeferredSetup();

        // A row counts as found exactly when its memo is not the no-card text, and the expected
        // title follows from that.
        const bool found = row.Memo != NoCard;
        EXPECT_EQ(program.Namer.Asked, row.Asked) << row.Name;
        EXPECT_EQ(program.Memo(), row.Memo) << row.Name;
        EXPECT_EQ(program.Title(), found ? Found : NotFound) << row.Name;
        EXPECT_EQ(recorder.Messages(), row.Error.empty() ? std::vector<std::string>{}
                                                         : std::vector<std::string>{row.Error})
            << row.Name;
        // Whatever the registry held, the set-up went on to the help window.
        EXPECT_TRUE(program.Supporter->HelpPending()) << row.Name;
        // The listing window is built and shown even with no card or with an error.
        EXPECT_TRUE(program.Supporter->PCIForm()->Visible()) << row.Name;
    }
}

TEST(CardsListing, WithoutSeriesTheTitleSaysNoCardFound) {
    TStoreScope scope(std::make_shared<TMemoryRegistryStore>());
    TCardsProgram program;
    // With the series flag off, the not-found title drops both "Series" and "Card". The store is
    // empty, so nothing is found.
    program.Supporter->bSeries = false;
    program.Supporter->DeferredSetup();
    EXPECT_EQ(program.Title(), "No HX-OCTSER Found");
}

TEST(CardsListing, WindowLayout) {
    TStoreScope scope(std::make_shared<TMemoryRegistryStore>());
    TCardsProgram program;
    // With UseCardNameB set, CardNameB is the name used in the caption and the title instead of
    // CardNameA.
    program.Supporter->CardNameB = "HX-B";
    program.Supporter->UseCardNameB = true;
    program.Supporter->DeferredSetup();
    TPCIForm* form = program.Supporter->PCIForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Name(), "PCIForm");
    EXPECT_EQ(form->Owner(), program.Main);
    EXPECT_EQ(form->Caption(), "HX-B Cards installed");
    EXPECT_EQ(form->FormStyle(), fsStayOnTop);
    EXPECT_EQ(form->BorderStyle(), bsSizeable);
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(form->ClientWidth(), 305);
    EXPECT_EQ(form->ClientHeight(), 122);
    // The memo fills the top 89 pixels. The button sits from 97 to 122, flush with the bottom of
    // the 122-pixel client area.
    EXPECT_EQ(form->PCIMemo->BoundsRect(), Bounds(0, 0, 305, 89));
    EXPECT_EQ(form->CloseButton->BoundsRect(), Bounds(115, 97, 73, 25));
    EXPECT_EQ(form->PCIMemo->Anchors(), TAnchors({akLeft, akTop, akRight, akBottom}));
    EXPECT_EQ(form->CloseButton->Anchors(), TAnchors({akBottom}));
    EXPECT_EQ(form->CloseButton->Caption(), "Close");
    EXPECT_TRUE(form->CloseButton->Cancel());
    EXPECT_EQ(form->CloseButton->TabOrder(), 0);
    EXPECT_EQ(form->PCIMemo->TabOrder(), 1);
    EXPECT_TRUE(form->PCIMemo->ReadOnly());
    EXPECT_TRUE(form->PCIMemo->WordWrap());
    EXPECT_EQ(form->PCIMemo->ScrollBars(), ssVertical);
    EXPECT_EQ(form->PCIMemo->Font().Name(), "Arial");
    EXPECT_EQ(form->PCIMemo->Font().Size(), 10);
    EXPECT_TRUE(form->PCIMemo->Font().Style().Contains(fsBold));
    EXPECT_EQ(program.Title(), "No HX-B Series Card Found");
    // The memo grows with the window; the button keeps its distance to the bottom.
    form->SetClientWidth(405);
    // Both sizes grow by 100. The memo, anchored on all four sides, becomes 405 by 189, and the
    // bottom-anchored button moves from 97 to 197.
    form->SetClientHeight(222);
    EXPECT_EQ(form->PCIMemo->BoundsRect(), Bounds(0, 0, 405, 189));
    EXPECT_EQ(form->CloseButton->Top(), 197);
}

TEST(CardsListing, MenuEntryGoesFirstIntoTheFileMenuOnly) {
    struct Case {
        const char* Name;
        const char* FileCaption;
        bool WithMenu;
        bool Entry;
    } cases[] = {{"&File", "&File", true, true},
                 {"File without the ampersand", "File", true, false},
                 {"another case", "&file", true, false},
                 {"no main menu", "&File", false, false}};
    for (const Case& c : cases) {
        // An empty store, so the menu entry is the only thing that varies between cases.
        TStoreScope scope(std::make_shared<TMemoryRegistryStore>());
        TCardsProgram program(c.FileCaption, c.WithMenu);
        program.Supporter->DeferredSetup();
        // The window is built in every case; only the menu entry depends on the caption and on the
        // menu.
        ASSERT_NE(program.Supporter->PCIForm(), nullptr) << c.Name;
        EXPECT_TRUE(program.Supporter->PCIForm()->Visible()) << c.Name;
        if (!c.WithMenu) continue;
        // Exit alone gives 1; an added entry gives 2. Only the exact caption "&File" gets the
        // entry.
        ASSERT_EQ(program.File->Count(), c.Entry ? 2 : 1) << c.Name;
        if (!c.Entry) continue;
        // Index 0: the entry is inserted ahead of Exit, not appended after it.
        TMenuItem* entry = program.File->Items(0);
        EXPECT_EQ(entry->Name(), "DisplayPCI");
        EXPECT_EQ(entry->Caption(), "Display HX-OCTSER Cards Installed");
        EXPECT_EQ(entry->Owner(), program.File);
        EXPECT_EQ(program.File->Items(1)->Caption(), "&Exit");
    }
}

TEST(CardsListing, WithoutANamingHandlerThereIsNoListing) {
    TCardsProgram program;
    // With OnGetCardString cleared, no listing window is made, File keeps only Exit, and the title
    // still reads as found.
    program.Supporter->OnGetCardString = {};
    program.Supporter->DeferredSetup();
    EXPECT_EQ(program.Supporter->PCIForm(), nullptr);
    EXPECT_EQ(program.File->Count(), 1);
    EXPECT_EQ(program.Title(), Found);
}

TEST(CardsListing, MenuEntryShowsTheSameWindowAgainAfterClose) {
    auto store = std::make_shared<TMemoryRegistryStore>();
    // No AddKey here: SetValue alone is enough for the key to be found.
    store->SetValue(HKEY_LOCAL_MACHINE, Key, "NumDevices", TRegValue::Integer(1));
    store->SetValue(HKEY_LOCAL_MACHINE, Key, "PCICommonConfig", TRegValue::Binary(Record(MakerVendorID, 1)));
    TStoreScope scope(store);
    TCardsProgram program;
    program.Supporter->DeferredSetup();
    TPCIForm* form = program.Supporter->PCIForm();
    // The Close button hides the window but keeps the form object, which is reused below.
    form->CloseButton->Click();
    EXPECT_FALSE(form->Visible());
    form->SetVisible(true);
    // PressDialogKey returns true because the cancel button handled the key.
    EXPECT_TRUE(form->PressDialogKey(true)); // Esc
    EXPECT_FALSE(form->Visible());
    // Items(0) is the entry added by the set-up. Clicking it shows the same form again rather than
    // building a new one.
    program.File->Items(0)->Click();
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(program.Supporter->PCIForm(), form);
    EXPECT_EQ(program.Memo(), "HX-OCTSER device 1 rev 2");
    EXPECT_EQ(program.Namer.Asked.size(), 1u); // nothing is read again
}

// ---------------------------------------------------------------- the stores

TEST(RegistryStore, ReaderRulesOverTheMemoryStore) {
    auto store = std::make_shared<TMemoryRegistryStore>();
    // The path is written with a leading and a trailing backslash. The lookups through
    // "Software\\A" and "SOFTWARE\\a" show that paths are normalised and compared ignoring case.
    store->SetValue(HKEY_LOCAL_MACHINE, "\\Software\\A\\", "Count", TRegValue::Integer(0x80000001u));
    store->SetValue(HKEY_LOCAL_MACHINE, "Software\\A", "Blob", TRegValue::Binary({1, 2, 3}));
    store->SetValue(HKEY_LOCAL_MACHINE, "Software\\A", "Text", TRegValue::String("x"));
    TStoreScope scope(store);
    TRegistry reg;
    EXPECT_FALSE(reg.OpenKey("Software\\A", true)) << "the default hive is the current user's";
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    // Even with create set to true, OpenKey fails on a missing key, and ReadKey confirms nothing
    // was made.
    EXPECT_FALSE(reg.OpenKey("Software\\B", true)) << "nothing is created";
    EXPECT_FALSE(store->ReadKey(HKEY_LOCAL_MACHINE, "Software\\B"));
    ASSERT_TRUE(reg.OpenKeyReadOnly("SOFTWARE\\a"));
    // Value names also match ignoring case. The stored 0x80000001 comes back as the signed 32-bit
    // value.
    EXPECT_EQ(reg.ReadInteger("count"), static_cast<std::int32_t>(0x80000001u));
    EXPECT_EQ(reg.ReadBinaryData("Blob", 3), (TBytes{1, 2, 3}));
    // A missing value read as binary gives an empty result with no exception, unlike the
    // ReadInteger failure below.
    EXPECT_TRUE(reg.ReadBinaryData("Nothing", 3).empty());
    // Each entry is a read that must throw ERegistryException with exactly this message. Blob
    // fails with size 2 because the stored 3 bytes do not fit. The string and integer values fail
    // on their type.
    struct Failure {
        std::function<void()> Read;
        const char* Message;
    } failures[] = {
        {[&] { reg.ReadInteger("Blob"); }, "Invalid data type for 'Blob'"},
        {[&] { reg.ReadInteger("Nothing"); }, "Failed to get data for 'Nothing'"},
        {[&] { reg.ReadBinaryData("Blob", 2); }, "Invalid data type for 'Blob'"},
        {[&] { reg.ReadBinaryData("Text", 100); }, "Invalid data type for 'Text'"},
        {[&] { reg.ReadBinaryData("Count", 100); }, "Invalid data type for 'Count'"},
    };
    for (const Failure& f : failures) {
        try {
            f.Read();
            // Reached only if the read did not throw.
            ADD_FAILURE() << "no error for " << f.Message;
        } catch (const ERegistryException& e) {
            EXPECT_STREQ(e.what(), f.Message);
        }
    }
    // Once the key is closed, even a value that exists is not found.
    reg.CloseKey();
    EXPECT_FALSE(reg.ValueExists("Blob"));
}

// Builds a fake bus tree in the temp directory: one directory per function address, each holding a
// config file. The process id in the name keeps separate test processes apart. The tree is removed
// before and after each test.
class SysfsTree : public testing::Test {
protected:
    SysfsTree() {
        Dir = fs::temp_directory_path() / ("sysfs-pci-" + std::to_string(::getpid()));
        fs::remove_all(Dir);
        fs::create_directories(Dir);
    }
    ~SysfsTree() override { fs::remove_all(Dir); }
    // configSize 0 makes the directory with no config file. Otherwise the config is padded with
    // 0xA5 or cut down to configSize, so a 64-byte Record becomes 256 bytes by default, or 40 when
    // cut.
    void Function(const std::string& address, const TBytes& config, std::size_t configSize = 256) {
        fs::create_directories(Dir / address);
        if (configSize == 0) return;
        TBytes bytes = config;
        bytes.resize(configSize, 0xA5);
        std::ofstream(Dir / address / "config", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    fs::path Dir;
};

// The maker's functions come first, each group sorted by address. So (maker,1) at 03:00.0 comes
// before (maker,2) at 04:00.1, then (other,6) at 00:01.0 before (other,7) at 00:02.0.
TEST_F(SysfsTree, TheMakersFunctionsFirstThenTheOthersEachInAddressOrder) {
    Function("0000:04:00.1", Record(MakerVendorID, 2));
    Function("0000:00:02.0", Record(Other, 7));
    Function("0000:00:01.0", Record(Other, 6));
    Function("0000:03:00.0", Record(MakerVendorID, 1));
    Function("0000:05:00.0", {}, 0);                        // no configuration file: left out
    Function("0000:06:00.0", Record(MakerVendorID, 5), 40); // too short to read: left out
    fs::create_directories(Dir / "0000:07:00.0");           // a FIFO: never waited for, left out
    ASSERT_EQ(::mkfifo((Dir / "0000:07:00.0" / "config").c_str(), 0600), 0);
    fs::create_directories(Dir / "0000:08:00.0" / "config"); // a directory: left out
    TSysfsPciRegistryStore store(Dir.string());

    auto values = store.ReadKey(HKEY_LOCAL_MACHINE, Key);
    ASSERT_TRUE(values);
    // Only the 4 readable functions are counted. Each gives its first 64 bytes, though its file
    // holds 256.
    EXPECT_EQ(values->at("NumDevices").Data, TRegValue::Integer(4).Data);
    EXPECT_EQ(values->at("PCICommonConfig").Type, rdBinary);
    EXPECT_EQ(values->at("PCICommonConfig").Data,
              Records({{MakerVendorID, 1}, {MakerVendorID, 2}, {Other, 6}, {Other, 7}}));
    // Only HKEY_LOCAL_MACHINE with exactly Key answers. Another hive, a parent key or a missing
    // directory gives nothing.
    EXPECT_FALSE(store.ReadKey(HKEY_CURRENT_USER, Key));
    EXPECT_FALSE(store.ReadKey(HKEY_LOCAL_MACHINE, "Software\\CARDSCAN"));
    EXPECT_FALSE(TSysfsPciRegistryStore((Dir / "absent").string()).ReadKey(HKEY_LOCAL_MACHINE, Key));

    // Through the listing: the two cards of the maker, in address order.
    TStoreScope scope(std::make_shared<TSysfsPciRegistryStore>(Dir.string()));
    TCardsProgram program;
    program.Supporter->DeferredSetup();
    // Only the two maker records reach the handler, lowest address first.
    EXPECT_EQ(program.Namer.Asked, (std::vector<std::uint16_t>{1, 2}));
    EXPECT_EQ(program.Memo(), "HX-OCTSER device 1 rev 2\nHX-OCTSER device 2 rev 2");
    EXPECT_EQ(program.Title(), Found);
}

// On a big machine the maker's card may come after the 64th function; it is listed all the same.
TEST_F(SysfsTree, AMakersCardPastThe64thFunctionIsListed) {
    // Each address is 12 characters plus the terminator, which fits in 16.
    char address[16];
    for (int i = 0; i < 70; ++i) {
        std::snprintf(address, sizeof address, "0000:%02x:00.0", i);
        // The maker's card is on bus 0x42, the 67th address. The store puts the maker's functions
        // first, so it lands inside the 64 records the listing reads.
        Function(address, i == 66 ? Record(MakerVendorID, 8) : Record(Other, static_cast<std::uint16_t>(i)));
    }
    TStoreScope scope(std::make_shared<TSysfsPciRegistryStore>(Dir.string()));
    TCardsProgram program;
    program.Supporter->DeferredSetup();
    EXPECT_EQ(program.Namer.Asked, (std::vector<std::uint16_t>{8}));
    EXPECT_EQ(program.Memo(), "HX-OCTSER device 8 rev 2");
    EXPECT_EQ(program.Title(), Found);
}

// A directory given in the bus's place may hold any number of entries: the first MaxFunctions by
// address are read, the rest left, so the listing never holds the window for long.
TEST_F(SysfsTree, NoMoreThanMaxFunctionsAreRead) {
    // Two functions past the bound. The last one, the maker's, comes last by address.
    const std::size_t n = TSysfsPciRegistryStore::MaxFunctions + 2;
    char address[16];
    for (std::size_t i = 0; i < n; ++i) {
        // Index i becomes bus i/256, device (i/8)%32 and function i%8. With fixed-width hex
        // fields, the addresses sort in index order.
        std::snprintf(address, sizeof address, "0000:%02zx:%02zx.%zu", i / 256, i / 8 % 32, i % 8);
        // Each config file holds exactly one 64-byte record.
        Function(address, i + 1 == n ? Record(MakerVendorID, 9) : Record(Other, 3), 64);
    }
    auto values = TSysfsPciRegistryStore(Dir.string()).ReadKey(HKEY_LOCAL_MACHINE, Key);
    ASSERT_TRUE(values);
    // The count stops at MaxFunctions, and the data holds exactly that many records.
    EXPECT_EQ(values->at("NumDevices").Data, TRegValue::Integer(TSysfsPciRegistryStore::MaxFunctions).Data);
    EXPECT_EQ(values->at("PCICommonConfig").Data.size(), TSysfsPciRegistryStore::MaxFunctions * 64);
    // A maker record that had been read would sort first. Byte 0 is not the maker's, so the
    // function past the bound was never read.
    EXPECT_NE(values->at("PCICommonConfig").Data[0], MakerVendorID & 0xFF) << "the maker's card lies past the bound";
}

TEST_F(SysfsTree, AnEmptyBusListsNoCard) {
    TStoreScope scope(std::make_shared<TSysfsPciRegistryStore>(Dir.string()));
    TCardsProgram program;
    program.Supporter->DeferredSetup();
    // An empty tree gives no handler calls, the no-card memo and the not-found title.
    EXPECT_TRUE(program.Namer.Asked.empty());
    EXPECT_EQ(program.Memo(), NoCard);
    EXPECT_EQ(program.Title(), NotFound);
}

} // namespace

// The description reader: values of every kind, stream order, late references, and every refusal.
#include "platform/objects/class_registry.h"
#include "platform/controls/custom_panel.h"
#include "platform/objects/exception.h"
#include "platform/controls/menus.h"
#include "platform/objects/reader.h"
#include "platform/objects/resources.h"
#include "platform/forms/register_classes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Every probe setter and Loaded call appends here, so a test can compare the exact order in which
// the reader applied values; SetUp clears it before each test.
std::vector<std::string> Log; // what the probes saw, in order

// Read through the name map in the Kind setter, so only "pkOne" and "pkTwo" are accepted and any
// other identifier is refused as an unknown value.
enum class TProbeKind { pkOne, pkTwo };

// A component with one field for each kind of value the reader can hand over; RegisterProbes binds
// each field to a property name with a setter, and several setters also log, so tests see both the
// values and their order.
class TProbe : public TComponent {
public:
    using TComponent::TComponent;
    // The same string as the name given to RegisterComponentClass below.
    std::string ClassName() const override { return "TProbe"; }
    // Runs the base step first, then logs; the entry includes the link's name, so a log such as
    // "loaded First link=Later" after "First.Link" shows that references were set before any
    // Loaded call.
    void Loaded() override {
        TComponent::Loaded();
        Log.push_back("loaded " + Name() + (Link ? " link=" + Link->Name() : ""));
    }

    // 64-bit, so the hexadecimal edge cases from INT64_MIN to INT64_MAX fit unchanged.
    std::int64_t Number = 0;
    // Set straight from the value's Float member, with no AsInt-style conversion.
    double Real = 0;
    std::string Text;
    TProbeKind Kind = TProbeKind::pkOne;
    bool Flag = false;
    TAnchors Anchors;
    std::vector<std::string> Lines;
    std::vector<std::uint8_t> Bytes;
    // Stays null unless a Link line names a component that the reader can resolve to a TProbe.
    TProbe* Link = nullptr;
    // -1 means the Link setter never ran; otherwise it is the owner's component count at the
    // moment the link was set.
    int ComponentsWhenLinked = -1;
    // Filled by the Event registration with whatever the root's MethodAddress returned for the
    // handler name.
    TNotifyEvent OnPing;
};

// A container, so that controls can be read straight into it.
class TProbeRoot : public TPanel {
public:
    using TPanel::TPanel;
    // Matches the name passed to RegisterRootClass; a description whose root is of another class,
    // such as TProbe, is refused.
    std::string ClassName() const override { return "TProbeRoot"; }
    // Handler names are compared with SameText, so case does not matter; an empty std::any means
    // no such handler, which the reader reports as unknown. "MouseHandler" returns a TMouseEvent,
    // a different event type, and gives the "does not fit" refusal for OnPing.
    std::any MethodAddress(const std::string& name) override {
        if (SameText(name, "Ping")) return TNotifyEvent::Of<&TProbeRoot::Ping>(this);
        if (SameText(name, "MouseHandler")) return TMouseEvent::Of<&TProbeRoot::Mouse>(this);
        return {};
    }
    // Assumes the sender is a component and records its name, so the test can check that firing
    // A's OnPing reaches this root with A as the sender.
    void Ping(TObject* sender) { Pinged.push_back(static_cast<TComponent*>(sender)->Name()); }
    // Does nothing; it exists only to offer a handler whose signature differs from TNotifyEvent.
    void Mouse(TObject*, TMouseButton, TShiftState, int, int) {}
    std::vector<std::string> Pinged;
};

// Every SetUp calls this, but the static flag lets only the first call register anything; later
// calls return at once.
void RegisterProbes() {
    static bool done = false;
    if (done) return;
    done = true;
    // Comes before the probe classes, so TPanel, TMainMenu and TMenuItem are already known by the
    // time any test reads a description naming them.
    RegisterPlatformClasses();
    RegisterRootClass("TProbeRoot", "TCustomPanel");
    auto& c = RegisterComponentClass<TProbe>("TProbe", "");
    // Each call returns the class entry, so the property bindings chain; a name not bound here
    // gives "unknown property … of class TProbe".
    c.Value<TProbe>("Number", [](TProbe& o, const TValue& v) {
         // AsInt refuses a value of another kind, such as a string, with "expected an integer,
         // found a string".
         o.Number = v.AsInt();
         // Logged so the order of Number relative to Text and Link can be checked.
         Log.push_back(o.Name() + ".Number");
     })
        .Value<TProbe>("Real", [](TProbe& o, const TValue& v) { o.Real = v.Float; })
        .Value<TProbe>("Text", [](TProbe& o, const TValue& v) {
            // AsString receives the already joined text, with quotes undoubled and #nn codes
            // turned into characters.
            o.Text = v.AsString();
            Log.push_back(o.Name() + ".Text");
        })
        .Value<TProbe>("Kind", [](TProbe& o, const TValue& v) {
            // The map lists every accepted identifier; "pkThree" has no entry and is refused.
            o.Kind = v.AsEnum<TProbeKind>({{"pkOne", TProbeKind::pkOne}, {"pkTwo", TProbeKind::pkTwo}});
        })
        .Value<TProbe>("Flag", [](TProbe& o, const TValue& v) { o.Flag = v.AsBool(); })
        .Value<TProbe>("Anchors", [](TProbe& o, const TValue& v) {
            // Only three anchor kinds are mapped, so a set naming any other kind cannot be read
            // into this probe.
            o.Anchors = v.AsEnumSet<TAnchorKind>({{"akLeft", akLeft}, {"akTop", akTop}, {"akRight", akRight}});
        })
        .Value<TProbe>("Lines.Strings", [](TProbe& o, const TValue& v) { o.Lines = v.AsStrings(); })
        .Value<TProbe>("Data", [](TProbe& o, const TValue& v) { o.Bytes = v.AsBytes(); })
        .Reference<TProbe, TProbe>("Link", [](TProbe& o, TProbe* p) {
            // Called with the resolved target only after the whole tree is read, which is why a
            // reference may name a component that appears later in the text.
            o.Link = p;
            // For the probes in the order test the owner is Root, so 2 here means both First and
            // Later already existed.
            o.ComponentsWhenLinked = o.Owner()->ComponentCount();
            Log.push_back(o.Name() + ".Link");
        })
        .Event<TProbe, TNotifyEvent>("OnPing", [](TProbe& o, TNotifyEvent e) { o.OnPing = e; });
}

// Each test gets a fresh root panel with no owner; registration happens once and the shared log is
// emptied.
class ReaderTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterProbes();
        // Cleared after registration, so each test starts with an empty log.
        Log.clear();
    }
    // Null both when no component has that name and when it is not a TProbe.
    TProbe* Probe(const char* name) { return dynamic_cast<TProbe*>(Root.FindComponent(name)); }
    TProbeRoot Root{nullptr};
};

TEST_F(ReaderTest, ReadsEveryKindOfValue) {
    // "TEST" is the source name that starts every error message. The text covers every value form:
    // a negative integer, a real, a string joined with '+' and #13#10 codes, an identifier, a
    // boolean, a set, a string list with a blank line and a continuation, a byte block split
    // across lines, and a handler.
    ReadComponent(R"(object Root: TProbeRoot
  object A: TProbe
    Number = -42
    Real = 2.5
    Text = 'it''s ' + 'joined'#13#10'x'
    Kind = pkTwo
    Flag = True
    Anchors = [akLeft, akRight]
    Lines.Strings = (
      'first'
      
        'second ' +
        'line')
    Data = {
      0A41ff
      00}
    OnPing = Ping
  end
  object B: TProbe
    Number = $7F
    Anchors = []
    Flag = false
  end
end
)",
                  Root, "TEST");
    TProbe* a = Probe("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Number, -42);
    EXPECT_DOUBLE_EQ(a->Real, 2.5);
    // The doubled quote in 'it''s ' yields one quote, '+' joins the next literal, and #13#10 adds
    // CR and LF before 'x'.
    EXPECT_EQ(a->Text, "it's joined\r\nx");
    EXPECT_EQ(a->Kind, TProbeKind::pkTwo);
    EXPECT_TRUE(a->Flag);
    EXPECT_EQ(a->Anchors, TAnchors({akLeft, akRight}));
    // The blank line adds no item, and the '+' at a line end joins 'second ' and 'line' into one
    // item.
    EXPECT_EQ(a->Lines, (std::vector<std::string>{"first", "second line"}));
    // Lowercase and uppercase hex digits are both accepted; "0A41ff" and "00" on separate lines
    // give the four bytes 0A 41 FF 00.
    EXPECT_EQ(a->Bytes, (std::vector<std::uint8_t>{0x0A, 0x41, 0xFF, 0x00}));
    ASSERT_TRUE(a->OnPing.Assigned());
    a->OnPing(a);
    EXPECT_EQ(Root.Pinged, std::vector<std::string>{"A"});
    TProbe* b = Probe("b"); // names are found without regard to case
    ASSERT_NE(b, nullptr);
    // $7F is hexadecimal, so the value is 7*16 + 15 = 127.
    EXPECT_EQ(b->Number, 127);
    EXPECT_TRUE(b->Anchors.Empty());
    // The lowercase "false" is accepted as a boolean.
    EXPECT_FALSE(b->Flag);
    // The root object takes its name from the first line of the description.
    EXPECT_EQ(Root.Name(), "Root");
}

TEST_F(ReaderTest, AppliesPropertiesInStreamOrderAndResolvesReferencesAfterTheTree) {
    ReadComponent(R"(object Root: TProbeRoot
  object First: TProbe
    Text = 'a'
    Link = Later
    Number = 1
  end
  object Later: TProbe
    Number = 2
  end
end
)",
                  Root, "TEST");
    TProbe* first = Probe("First");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Link, Probe("Later"));
    EXPECT_EQ(first->ComponentsWhenLinked, 2); // both probes existed when the link was set
    // Number and Text setters run in stream order for each object, while First.Link is held back
    // until both objects exist; all Loaded calls come after every reference is resolved.
    EXPECT_EQ(Log, (std::vector<std::string>{"First.Text", "First.Number", "Later.Number", "First.Link",
                                             "loaded First link=Later", "loaded Later"}));
}

TEST_F(ReaderTest, BuildsControlsIntoTheirParentsAndMenuItemsIntoTheirMenus) {
    ReadComponent(R"(object Root: TProbeRoot
  object Outer: TPanel
    Left = 10
    object Inner: TPanel
      Width = 50
    end
  end
  object Menu1: TMainMenu
    object File1: TMenuItem
      Caption = '&File'
      object Exit1: TMenuItem
        Caption = 'E&xit'
      end
    end
  end
end
)",
                  Root, "TEST");
    auto* outer = dynamic_cast<TPanel*>(Root.FindComponent("Outer"));
    auto* inner = dynamic_cast<TPanel*>(Root.FindComponent("Inner"));
    ASSERT_TRUE(outer && inner);
    // Nesting sets the parent to the enclosing panel, while the owner stays the root for every
    // level of nesting.
    EXPECT_EQ(inner->Parent(), outer);
    EXPECT_EQ(inner->Owner(), &Root);
    EXPECT_EQ(outer->Left(), 10);
    EXPECT_EQ(inner->Width(), 50);
    auto* menu = dynamic_cast<TMainMenu*>(Root.FindComponent("Menu1"));
    ASSERT_NE(menu, nullptr);
    // File1 and Exit1 become menu items at their nesting depth, under the menu and under File1,
    // rather than plain owned components.
    ASSERT_EQ(menu->Items()->Count(), 1);
    TMenuItem* file = menu->Items()->Items(0);
    EXPECT_EQ(file->Caption(), "&File");
    ASSERT_EQ(file->Count(), 1);
    EXPECT_EQ(file->Items(0)->Caption(), "E&xit");
}

struct Refusal {
    const char* Name;
    const char* Text;
    const char* Message; // expected part of the message, which starts with the source and line
};

// Makes gtest print only the case name when it shows a parameter, instead of dumping the struct's
// bytes.
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.Name; }

// Hexadecimal integers take all 64 bits: the most negative value is read without overflow, and
// sixteen digits write a negative value bit for bit.
// Byte blocks as descriptions hold them: lines of digits of any length and case, broken anywhere.
// Every block reads as the same bytes, and a stray character anywhere in a long run is refused.
TEST_F(ReaderTest, ByteBlocksOfAnyLayoutReadAsTheirBytes) {
    // 100 bytes from i*37+11 wrapped to 8 bits, so every value from the pattern appears; for
    // example i=7 gives 270, which is stored as 14 (0E).
    std::vector<std::uint8_t> bytes;
    std::string digits;
    for (int i = 0; i < 100; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(i * 37 + 11));
        char pair[3];
        // The case alternates: indices divisible by 3 are written in lowercase and the rest in
        // uppercase, giving 200 digits in mixed case.
        std::snprintf(pair, sizeof pair, i % 3 ? "%02X" : "%02x", bytes.back());
        digits += pair;
    }
    // Line lengths of 2, 16, 17 and 64 digits and one single line; 17 is odd, so a byte's digit
    // pair is split across two lines.
    for (size_t line : {size_t{2}, size_t{16}, size_t{17}, size_t{64}, digits.size()}) {
        std::string block;
        // Each chunk goes on its own indented line, the layout a description uses for byte blocks.
        for (size_t at = 0; at < digits.size(); at += line) block += "\n      " + digits.substr(at, line);
        TProbeRoot root(nullptr);
        ReadComponent("object Root: TProbeRoot\n  object A: TProbe\n    Data = {" + block + "}\n  end\nend\n", root, "TEST");
        EXPECT_EQ(dynamic_cast<TProbe*>(root.FindComponent("A"))->Bytes, bytes) << "lines of " << line << " digits";
    }
    // Positions 0, 5, 31, 100 and 199 cover the first digit, several middle digits and the last
    // one.
    for (size_t stray : {size_t{0}, size_t{5}, size_t{31}, size_t{100}, size_t{199}}) {
        std::string bad = digits;
        // 'g' is not a hex digit, so the block must be refused wherever it falls.
        bad[stray] = 'g';
        TProbeRoot root(nullptr);
        EXPECT_THROW(ReadComponent("object Root: TProbeRoot\n  object A: TProbe\n    Data = {" + bad + "}\n  end\nend\n", root, "TEST"),
                     EReadError)
            << "stray character at " << stray;
    }
}

TEST_F(ReaderTest, HexadecimalIntegersAtTheEdgesOfTheRange) {
    // -$8000000000000000 must give INT64_MIN without negating a value that does not fit; sixteen
    // digits starting with F give a negative value bit for bit, so $FFFFFFFFFFFFFFFF reads as -1.
    const std::pair<const char*, std::int64_t> cases[] = {
        {"-$8000000000000000", INT64_MIN},
        {"$FFFFFFFFFFFFFFFF", -1},
        {"-$7FFFFFFFFFFFFFFF", -INT64_MAX},
        {"$7FFFFFFFFFFFFFFF", INT64_MAX},
    };
    // Each case reads into a new root, so the name A never clashes between cases.
    for (const auto& [text, expected] : cases) {
        TProbeRoot root(nullptr);
        ReadComponent(std::string("object Root: TProbeRoot\n  object A: TProbe\n    Number = ") + text + "\n  end\nend\n",
                      root, "TEST");
        auto* a = static_cast<TProbe*>(root.FindComponent("A"));
        ASSERT_NE(a, nullptr) << text;
        EXPECT_EQ(a->Number, expected) << text;
    }
}

// Adds a Refusal parameter to the normal fixture, so each case reads into the fixture's Root after
// the probes are registered.
class ReaderRefusalTest : public ReaderTest, public testing::WithParamInterface<Refusal> {};

TEST_P(ReaderRefusalTest, RefusesWithAMessageNamingTheLine) {
    const Refusal& r = GetParam();
    try {
        // A description that reads without error fails the case; only EReadError counts as the
        // expected refusal.
        ReadComponent(r.Text, Root, "TEST");
        FAIL() << "no error for " << r.Name;
    } catch (const EReadError& e) {
        // Only part of the message is compared, so the expected text may stop before the details
        // that follow it.
        EXPECT_NE(e.Message().find(r.Message), std::string::npos) << e.Message();
    }
}

// The name generator uses each Refusal's Name as the test name, so names must be unique and valid
// as identifiers.
INSTANTIATE_TEST_SUITE_P(
    Reader, ReaderRefusalTest,
    testing::Values(
        Refusal{"UnknownClass", "object Root: TProbeRoot\n  object A: TNoSuchClass\n  end\nend\n",
                "TEST, line 2: unknown class TNoSuchClass"},
        Refusal{"UnknownProperty", "object Root: TProbeRoot\n  object A: TProbe\n    Colour = 1\n  end\nend\n",
                "TEST, line 3: unknown property Colour of class TProbe"},
        Refusal{"UnknownHandler", "object Root: TProbeRoot\n  object A: TProbe\n    OnPing = Pong\n  end\nend\n",
                "TEST, line 3: unknown handler Pong"},
        Refusal{"HandlerOfTheWrongKind",
                "object Root: TProbeRoot\n  object A: TProbe\n    OnPing = MouseHandler\n  end\nend\n",
                "TEST, line 3: the handler does not fit the event OnPing"},
        Refusal{"UnknownReference", "object Root: TProbeRoot\n  object A: TProbe\n\n    Link = Nobody\n  end\nend\n",
                "TEST, line 4: unknown component 'Nobody' in Link"},
        Refusal{"ReferenceOfTheWrongClass",
                "object Root: TProbeRoot\n  object P: TPanel\n  end\n  object A: TProbe\n    Link = P\n  end\nend\n",
                "TEST, line 5: P cannot be assigned to Link"},
        Refusal{"MissingEquals", "object Root: TProbeRoot\n  object A: TProbe\n    Number 5\n  end\nend\n",
                "TEST, line 3: '=' expected"},
        Refusal{"WrongValueKind", "object Root: TProbeRoot\n  object A: TProbe\n    Number = 'five'\n  end\nend\n",
                "TEST, line 3: expected an integer, found a string"},
        Refusal{"UnknownEnumValue", "object Root: TProbeRoot\n  object A: TProbe\n    Kind = pkThree\n  end\nend\n",
                "TEST, line 3: unknown value pkThree"},
        Refusal{"NumberTooLarge",
                "object Root: TProbeRoot\n  object A: TProbe\n    Number = 99999999999999999999999\n  end\nend\n",
                "TEST, line 3: integer out of range"},
        // Numbers past what the reader holds are refused with its own error, never with the
        // conversion's exception, and never overflow on the way.
        Refusal{"FloatTooLarge", "object Root: TProbeRoot\n  object A: TProbe\n    Number = 1E400\n  end\nend\n",
                "TEST, line 3: number out of range"},
        Refusal{"FloatTooSmall", "object Root: TProbeRoot\n  object A: TProbe\n    Number = 1e-400\n  end\nend\n",
                "TEST, line 3: number out of range"},
        Refusal{"NegativeHexTooLarge",
                "object Root: TProbeRoot\n  object A: TProbe\n    Number = -$8000000000000001\n  end\nend\n",
                "TEST, line 3: integer out of range"},
        Refusal{"UnterminatedString", "object Root: TProbeRoot\n  object A: TProbe\n    Text = 'open\n  end\nend\n",
                "TEST, line 3: unterminated string"},
        Refusal{"OddHexDigits", "object Root: TProbeRoot\n  object A: TProbe\n    Data = {ABC}\n  end\nend\n",
                "TEST, line 3: binary data has an odd number"},
        Refusal{"Truncated", "object Root: TProbeRoot\n  object A: TProbe\n    Number = 1\n",
                "unexpected end of the description: 'end' expected for A"},
        Refusal{"TruncatedInBinary", "object Root: TProbeRoot\n  object A: TProbe\n    Data = {0A0B",
                "unexpected end of the description: '}' expected"},
        Refusal{"Garbage", "\x01\x02\xff garbage", "TEST, line 1: 'object' expected"},
        Refusal{"Empty", "", "TEST, line 1: 'object' expected"},
        Refusal{"TrailingText", "object Root: TProbeRoot\nend\nobject X: TProbe\nend\n",
                "TEST, line 3: unexpected text after the final 'end'"},
        Refusal{"WrongRootClass", "object Root: TProbe\nend\n", "TEST, line 1: the description is of class TProbe"},
        Refusal{"DuplicateName",
                "object Root: TProbeRoot\n  object A: TProbe\n  end\n  object a: TProbe\n  end\nend\n",
                "TEST, line 4: A component named a already exists"},
        Refusal{"ControlInsideANonContainer",
                "object Root: TProbeRoot\n  object A: TProbe\n    object P: TPanel\n    end\n  end\nend\n",
                "TEST, line 3: A cannot hold the control P"},
        Refusal{"MenuItemOutsideAMenu", "object Root: TProbeRoot\n  object I: TMenuItem\n  end\nend\n",
                "TEST, line 2: menu item I must be inside a menu"},
        // Sizes no screen shows would only make bitmaps too big to hold; positions stay within
        // what adds up with a size.
        Refusal{"WidthPastAnyScreen", "object Root: TProbeRoot\n  object P: TPanel\n    Width = 16385\n  end\nend\n",
                "TEST, line 3: a size of 16385 pixels is more than any screen shows (at most 16384)"},
        Refusal{"HeightPastAnyScreen", "object Root: TProbeRoot\n  object P: TPanel\n    Height = 30000\n  end\nend\n",
                "TEST, line 3: a size of 30000 pixels is more than any screen shows"},
        Refusal{"SizeLimitPastAnyScreen",
                "object Root: TProbeRoot\n  object P: TPanel\n    Constraints.MinHeight = 20000\n  end\nend\n",
                "TEST, line 3: a size of 20000 pixels is more than any screen shows"},
        Refusal{"PositionFarOff", "object Root: TProbeRoot\n  object P: TPanel\n    Left = 1048577\n  end\nend\n",
                "TEST, line 3: a position of 1048577 pixels is farther than 1048576 from the origin"},
        Refusal{"NegativePositionFarOff",
                "object Root: TProbeRoot\n  object P: TPanel\n    Top = -2147483648\n  end\nend\n",
                "TEST, line 3: a position of -2147483648 pixels is farther"},
        // What form files may hold but a description cannot is named, not taken for a fault.
        Refusal{"Collection",
                "object Root: TProbeRoot\n  object A: TProbe\n    Data = <\n      item\n      end>\n  end\nend\n",
                "TEST, line 3: collections (items in '<' and '>') are not supported"},
        Refusal{"NumberList", "object Root: TProbeRoot\n  object A: TProbe\n    Lines = (\n      64\n      64)\n  end\nend\n",
                "TEST, line 4: lists of numbers (such as '( 64 64 )') are not supported"},
        Refusal{"InheritedRoot", "inherited Root: TProbeRoot\nend\n",
                "TEST, line 1: 'inherited' objects are not supported (they take their parts from another form's description)"},
        Refusal{"InlineChild", "object Root: TProbeRoot\n  inline A: TProbe\n  end\nend\n",
                "TEST, line 2: 'inline' objects are not supported"},
        Refusal{"InheritedChild", "object Root: TProbeRoot\n  inherited A: TProbe\n  end\nend\n",
                "TEST, line 2: 'inherited' objects are not supported"},
        Refusal{"PictureTextInsteadOfData",
                "object Root: TProbeRoot\n  object A: TProbe\n    Data = <board.jpg>\n  end\nend\n",
                "TEST, line 3: collections (items in '<' and '>') are not supported"}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.Name); });

TEST_F(ReaderTest, SizesAndPositionsAtTheirLimitsAreRead) {
    // Left -1048576, Top 1048576 and a size of 16384 are exactly at the limits; one pixel more is
    // refused in the refusal cases.
    ReadComponent("object Root: TProbeRoot\n  object P: TPanel\n    Left = -1048576\n    Top = 1048576\n"
                  "    Width = 16384\n    Height = 16384\n  end\nend\n",
                  Root, "TEST");
    auto* p = dynamic_cast<TPanel*>(Root.FindComponent("P"));
    ASSERT_NE(p, nullptr);
    // Right and bottom are position plus size: -1048576 + 16384 = -1032192, and 1048576 + 16384 =
    // 1064960.
    EXPECT_EQ(p->BoundsRect(), (TRect{-1048576, 1048576, -1048576 + 16384, 1048576 + 16384}));
}

// However many objects a description holds, it makes at most MaxDescriptionComponents: one more
// is refused at its own line, before it is made.
TEST_F(ReaderTest, ComponentsAreCountedUpToTheLimit) {
    // One run at the limit, which must read, and one run a single object over it, which must be
    // refused.
    for (const int n : {MaxDescriptionComponents, MaxDescriptionComponents + 1}) {
        std::string text = "object Root: TProbeRoot\n";
        for (int i = 0; i < n; ++i) text += "  object P" + std::to_string(i) + ": TPanel\n  end\n";
        text += "end\n";
        TProbeRoot root(nullptr);
        if (n <= MaxDescriptionComponents) {
            ReadComponent(text, root, "TEST");
            // Every panel is both owned by the root and placed in it as a control.
            EXPECT_EQ(root.ComponentCount(), n);
            EXPECT_EQ(root.ControlCount(), n);
            continue;
        }
        try {
            ReadComponent(text, root, "TEST");
            FAIL() << n << " components read";
        } catch (const EReadError& e) {
            // The first object past the limit has index MaxDescriptionComponents, so its line is 2
            // + 2*MaxDescriptionComponents; the refusal names that line.
            EXPECT_EQ(e.Message(), "TEST, line " + std::to_string(2 + 2 * MaxDescriptionComponents) + ": more than " +
                                       std::to_string(MaxDescriptionComponents) + " components in one description");
        }
        // The refusal comes before the extra object is made, so the root never holds more than the
        // limit.
        EXPECT_LE(root.ComponentCount(), MaxDescriptionComponents);
    }
}

// A name from the description is quoted in a message only as far as a reader takes it in.
TEST_F(ReaderTest, LongNamesAreCutInMessages) {
    // A name of 100001 characters; a message may quote only its first 64 characters, followed by
    // "...".
    const std::string longName = "N" + std::string(100000, 'x');
    const std::string cut = "N" + std::string(63, 'x') + "...";
    // The long name appears as a property name, a class name, a reference, a handler, an enum
    // value, a duplicated component name and the root's class, so every message that quotes a name
    // is covered.
    const std::string cases[] = {
        "object Root: TProbeRoot\n  object A: TProbe\n    " + longName + " = 1\n  end\nend\n",
        "object Root: TProbeRoot\n  object A: " + longName + "\n  end\nend\n",
        "object Root: TProbeRoot\n  object A: TProbe\n    Link = " + longName + "\n  end\nend\n",
        "object Root: TProbeRoot\n  object A: TProbe\n    OnPing = " + longName + "\n  end\nend\n",
        "object Root: TProbeRoot\n  object A: TProbe\n    Kind = " + longName + "\n  end\nend\n",
        "object Root: TProbeRoot\n  object " + longName + ": TProbe\n  end\n  object " + longName + ": TProbe\n" +
            "  end\nend\n",
        "object Root: " + longName + "\nend\n",
    };
    for (const std::string& text : cases) {
        TProbeRoot root(nullptr);
        try {
            ReadComponent(text, root, "TEST");
            ADD_FAILURE() << "read";
        } catch (const EReadError& e) {
            // The cut name keeps each whole message under 200 characters; only the first 300
            // characters are printed if it is not.
            EXPECT_LT(e.Message().size(), 200u) << e.Message().substr(0, 300);
            EXPECT_NE(e.Message().find(cut), std::string::npos) << e.Message().substr(0, 300);
        }
    }
}

TEST_F(ReaderTest, MissingResourceIsAReadError) {
    // A resource name that cannot be found is reported as a read error, the same exception type as
    // a faulty description.
    EXPECT_THROW(ReadComponentResource("NO SUCH RESOURCE", Root), EReadError);
}

} // namespace

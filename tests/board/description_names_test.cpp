// The names a board description may set on each class of the component set: exactly these, and
// any other refused with its line. Names a class inherits but does not publish (a radio panel's
// Caption, a circle's Color) must be refused as firmly as unknown ones.
#include "platform/objects/class_registry.h"
#include "platform/controls/custom_panel.h"
#include "platform/objects/exception.h"
#include "platform/forms/form.h"
#include "platform/controls/menus.h"
#include "platform/objects/reader.h"
#include "setupctrls/settings/radio_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Pairs a registered class name with the exact set of names a description may set on it; the test
// below compares this set with what the registry reports.
struct TVocabulary {
    const char* Class;
    std::vector<std::string> Names;
};

// The lists are in no particular order; each is sorted before comparing, so adding a name anywhere
// in its list is enough.
const TVocabulary Vocabularies[] = {
    {"TBoardImage",
     {"First", "Menu", "CenterOnForm", "Scale", "Align", "Anchors", "AutoSize", "Center", "Constraints", "Enabled",
      "ParentShowHint", "Picture", "PopupMenu", "ShowHint", "Stretch", "Transparent", "Visible", "OnClick",
      "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp", "HelpContext", "Left", "Top", "Width", "Height",
      "Cursor", "Hint", "Tag"}},
    {"TBoardHighlight",
     {"CreatePopup", "HighlightType", "RadioPanel", "Title", "Align", "Anchors", "Enabled", "Constraints",
      "ParentShowHint", "ShowHint", "Visible", "OnClick", "OnMouseDown", "OnMouseMove", "OnMouseUp", "Tag", "Left",
      "Top", "Width", "Height", "Cursor", "Hint"}},
    {"TRadioPanel",
     {"RadioEnabled", "Lines", "MemoHeight", "FinalAnchors", "OnRadioChange", "OnActivate", "OnDeactivate", "Align",
      "BevelInner", "BevelOuter", "BevelWidth", "BiDiMode", "BorderWidth", "BorderStyle", "Color", "Constraints",
      "Ctl3D", "Enabled", "FullRepaint", "ParentBiDiMode", "ParentColor", "ParentCtl3D", "ParentFont",
      "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop", "Visible", "OnCanResize", "OnClick",
      "OnConstrainedResize", "OnDblClick", "OnEnter", "OnExit", "OnMouseDown", "OnMouseMove", "OnMouseUp",
      "OnResize", "Tag", "Left", "Top", "Width", "Height", "Cursor", "Hint", "HelpContext"}},
    {"TDipSwitch",
     {"SwitchColor", "Orientation", "NumSwitches", "BinaryValueStr", "Value", "Align", "Anchors", "Enabled",
      "Constraints", "ParentShowHint", "ShowHint", "Visible", "OnMouseDown", "OnMouseMove", "OnMouseUp", "Tag",
      "Left", "Top", "Width", "Height", "Cursor", "Hint"}},
    {"TSetupSupporter",
     {"Left", "Top", "CompanyName", "CardNameA", "CardNameB", "UseCardNameB", "CallHow", "MultiPort", "Channels",
      "ChangeButtons", "bSeries", "OnBeginCalib", "OnGetCardString", "OnGetCalibString", "OnStopButtonClick",
      "OnStartButtonClick"}},
};

// Any name missing from a list or extra in the registry fails the comparison for that class, and a
// class absent from the registry stops the test.
TEST(DescriptionNames, EachClassPublishesExactlyItsNames) {
    for (const TVocabulary& v : Vocabularies) {
        const TClassInfo* info = FindClassInfo(v.Class);
        ASSERT_NE(info, nullptr) << v.Class;
        std::vector<std::string> expected = v.Names;
        std::sort(expected.begin(), expected.end());
        // The registry's list is compared unsorted with a sorted copy, so the test also requires
        // PublishedNames to return its names in sorted order.
        EXPECT_EQ(info->PublishedNames(), expected) << v.Class;
    }
}

// A form with a handler for each kind of event the names above take.
class TNamesForm : public TForm {
public:
    using TForm::TForm;
    // The reader resolves a handler name such as OnClick = Notify through this lookup; each of the
    // three names yields an event of its own signature bound to this form, and any other name
    // gives an empty value.
    std::any MethodAddress(const std::string& AName) override {
        if (AName == "Notify") return TNotifyEvent::Of<&TNamesForm::Notify>(this);
        if (AName == "CanResize") return TCanResizeEvent::Of<&TNamesForm::CanResize>(this);
        if (AName == "Constrained") return TConstrainedResizeEvent::Of<&TNamesForm::Constrained>(this);
        return {};
    }
    void Notify(TObject*) {}
    void CanResize(TObject*, int&, int&, bool&) {}
    void Constrained(TObject*, int&, int&, int&, int&) {}
};

std::string Description(const std::string& Class, const std::string& Lines) {
    return "object Root: TForm\n"
           "  object PopupMenu1: TPopupMenu\n  end\n"
           "  object MainMenu1: TMainMenu\n  end\n"
           "  object Thing: " + Class + "\n" + Lines + "  end\n"
           "end\n";
}

TEST(DescriptionNames, NamesInheritedButNotPublishedAreRefusedWithTheirLine) {
    const std::pair<const char*, const char*> refused[] = {
        {"TRadioPanel", "Anchors = [akLeft]"},  {"TRadioPanel", "Caption = 'x'"},  {"TRadioPanel", "Font.Height = -11"},
        {"TBoardHighlight", "Color = clRed"},   {"TBoardHighlight", "Caption = 'x'"}, {"TBoardHighlight", "HelpContext = 1"},
        {"TDipSwitch", "OnClick = Notify"},     {"TDipSwitch", "Color = clRed"},    {"TDipSwitch", "Font.Name = 'A'"},
        {"TBoardImage", "Caption = 'x'"},       {"TBoardImage", "Color = clRed"},   {"TBoardImage", "TabOrder = 1"},
    };
    for (const auto& [cls, line] : refused) {
        TNamesForm root(nullptr);
        // The property name is the text before the first space, so "Font.Height = -11" expects the
        // message to name Font.Height rather than Font.
        const std::string name = std::string(line).substr(0, std::string(line).find(' '));
        try {
            // Each case uses a fresh form, so a component left half-read by a refused line cannot
            // affect the next case.
            ReadComponent(Description(cls, std::string("    ") + line + "\n"), root, "TEST");
            // Reached only when the reader accepted the line. Exceptions other than EReadError are
            // not caught here and fail the test.
            ADD_FAILURE() << cls << " took " << line;
        } catch (const EReadError& e) {
            EXPECT_NE(e.Message().find("TEST, line 7: unknown property " + name + " of class " + cls), std::string::npos)
                << e.Message();
        }
    }
}

TEST(DescriptionNames, TheRadioPanelTakesItsInheritedNames) {
    TNamesForm root(nullptr);
    // The Constraints lines come before Width and Height, so the sizes set afterwards are clamped:
    // the width of 20 is raised to the minimum of 50, and the height of 90 is cut to the maximum
    // of 40.
    ReadComponent(Description("TRadioPanel", "    BiDiMode = bdRightToLeft\n"
                                             "    BorderStyle = bsSingle\n"
                                             "    Ctl3D = False\n"
                                             "    ParentCtl3D = False\n"
                                             "    Constraints.MinWidth = 50\n"
                                             "    Constraints.MaxHeight = 40\n"
                                             "    Width = 20\n"
                                             "    Height = 90\n"
                                             "    PopupMenu = PopupMenu1\n"
                                             "    OnCanResize = CanResize\n"
                                             "    OnConstrainedResize = Constrained\n"),
                  root, "TEST");
    // The cast assumes the reader created Thing as a TRadioPanel; without the check on the result,
    // a missing component would be dereferenced here.
    auto* panel = static_cast<TRadioPanel*>(root.FindComponent("Thing"));
    EXPECT_EQ(panel->BiDiMode(), bdRightToLeft);
    EXPECT_EQ(panel->BorderStyle(), bsSingle);
    EXPECT_FALSE(panel->Ctl3D());
    // The popup menu is resolved by name to the sibling component described before Thing.
    EXPECT_EQ(panel->PopupMenu(), root.FindComponent("PopupMenu1"));
    EXPECT_EQ(panel->Width(), 50); // the limits hold the size set after them
    EXPECT_EQ(panel->Height(), 40);
    // Both handlers were bound through MethodAddress; an empty value there would leave these
    // events unset.
    EXPECT_TRUE(panel->OnCanResize);
    EXPECT_TRUE(panel->OnConstrainedResize);
}

} // namespace

// The kind menus: every circle lists itself, once per group, under the menu of its kind, which is
// made when the first circle of the kind joins.
#include "board_highlight.h"

#include "board_image.h"
#include "highlight_kind.h"
#include "popup_form.h"
#include "platform/controls/menus.h"

#include <algorithm>

namespace {
// The stem followed by the smallest number from 1 that no component of the owner carries yet.
std::string FreeName(TComponent* owner, const std::string& stem) {
    // Counts up from 1; without an owner the stem with 1 is returned at once.
    for (int n = 1;; ++n) {
        std::string name = stem + std::to_string(n);
        if (!owner || !owner->FindComponent(name)) return name;
    }
}
} // namespace

void TBoardHighlight::JoinMenu() {
    if (FMenuJoined) return;
    // Set first, so a circle tries to join at most once, even when it has no board or menu to
    // join.
    FMenuJoined = true;
    if (auto* board = dynamic_cast<TBoardImage*>(Parent()); board && ParentIsBoardImage()) {
        FMainMenu = board->Menu();
        FreeNotification(FMainMenu);
        AddMenuEntry();
    } else {
        FMainMenu = nullptr;
    }
}

void TBoardHighlight::VisibleChanged() {
    TGraphicControl::VisibleChanged();
    // While anything is loading, the board's Loaded joins the circles in board order; here only a
    // circle shown later joins.
    if (!Visible() || FMenuJoined || ComponentState().Contains(csLoading)) return;
    if (Parent() && !Parent()->ComponentState().Contains(csLoading)) JoinMenu();
}

TMenuItem* TBoardHighlight::KindMenu() const {
    if (!FMainMenu) return nullptr;
    return FMainMenu->Items()->Find(KindCaption());
}

TMenuItem* TBoardHighlight::MenuEntry() const {
    TMenuItem* kind = KindMenu();
    return kind ? kind->Find(FTitle) : nullptr;
}

void TBoardHighlight::AddMenuEntry() {
    if (!FMainMenu) return;
    TComponent* owner = FMainMenu->Owner();
    TMenuItem* bar = FMainMenu->Items();
    // Counted before inserting: a new kind menu goes at the end of the bar unless a follower is
    // found.
    const int existing = bar->Count();
    auto createEntry = [&](TMenuItem* kind) {
        auto* entry = new TMenuItem(owner);
        entry->SetName(FreeName(owner, FNameStem));
        entry->SetCaption(FTitle);
        entry->OnClick = TNotifyEvent::Of<&TBoardHighlight::MenuEntryClick>(this);
        kind->Add(entry);
    };
    if (TMenuItem* kind = KindMenu()) {
        // A title already listed gets no second entry, so each group appears once.
        if (kind->Find(FTitle)) return;
        // An empty title gets no entry.
        if (!FTitle.empty()) createEntry(kind);
        return;
    }
    auto* kind = new TMenuItem(owner);
    kind->SetName(FreeName(owner, KindOf(FHighlightType).NamePrefix));
    kind->SetCaption(KindCaption());
    // The kind menus stand as "&Settings", "&Calibration", "&Options", all before "&Help".
    std::vector<std::string> followers;
    switch (FHighlightType) {
    case htSettings: followers = {"&Calibration", "&Options", "&Help"}; break;
    case htCalibration: followers = {"&Options", "&Help"}; break;
    case htOptions: followers = {"&Help"}; break;
    }
    int at = existing;
    for (int i = 0; i < existing; ++i)
        if (std::find(followers.begin(), followers.end(), bar->Items(i)->Caption()) != followers.end()) {
            at = i;
            break;
        }
    bar->Insert(at, kind);
    if (!FTitle.empty()) createEntry(kind);
}

void TBoardHighlight::CheckMenuEntry(bool Checked) {
    if (TMenuItem* entry = MenuEntry()) entry->SetChecked(Checked);
}

void TBoardHighlight::MenuEntryClick(TObject* Sender) {
    auto* item = dynamic_cast<TComponent*>(Sender);
    // A checked entry means the group's popup is open: clicking closes it, relayed to the member
    // that owns the popup; an unchecked entry opens pinned.
    if (item && item->ClassName() == "TMenuItem" && static_cast<TMenuItem*>(item)->Checked()) {
        if (FPopup)
            FPopup->Close();
        else if (ParentIsBoardImage())
            for (TBoardHighlight* member : Group())
                if (member != this && member->FPopup) member->MenuEntryClick(Sender);
        return;
    }
    OpenPinned();
}

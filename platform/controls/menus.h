// Menus: the menu bar of a form, the popup menus of controls, and their items.
#pragma once

#include "platform/objects/component.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class QAction;
class QMenu;
class TControl;
class QWidget;

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;
    std::string ClassName() const override { return "TMenuItem"; }

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& v);
    bool Checked() const { return FChecked; }
    void SetChecked(bool v);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool v);
    bool Visible() const { return FVisible; }
    void SetVisible(bool v);

    int Count() const { return static_cast<int>(FItems.size()); }
    TMenuItem* Items(int Index) const { return FItems.at(static_cast<size_t>(Index)); }
    TMenuItem* Parent() const { return FParent; }
    int IndexOf(const TMenuItem* Item) const;
    // The first sub-item with exactly this caption, or none; found through an index of the captions.
    TMenuItem* Find(const std::string& Caption) const;
    void Add(TMenuItem* Item);
    void Insert(int Index, TMenuItem* Item);
    void Remove(TMenuItem* Item);
    // Read inside a menu or another item, the item becomes its last sub-item.
    void SetParentComponent(TComponent& AParent) override;

    TNotifyEvent OnClick;
    // Raises OnClick, as choosing the item does.
    virtual void Click();

    QAction* Action() const { return FAction; }
    // The window that shows this item's sub-items: a menu, or the menu bar for the root item.
    void SetContainer(QWidget* container);

private:
    QWidget* EnsureContainer();
    void Unindex(const TMenuItem* Item); // takes a sub-item out of the caption index
    void SyncAction();

    std::string FCaption;
    bool FChecked = false;
    bool FEnabled = true;
    bool FVisible = true;
    std::vector<TMenuItem*> FItems;
    std::unordered_multimap<std::string, TMenuItem*> FByCaption; // the sub-items by caption
    TMenuItem* FParent = nullptr;
    QAction* FAction = nullptr;
    QMenu* FMenu = nullptr;
    QWidget* FContainer = nullptr; // set from outside for a root item
};

// A menu component: a root item whose sub-items are the menu's entries.
class TMenu : public TComponent {
public:
    explicit TMenu(TComponent* AOwner);
    ~TMenu() override;
    std::string ClassName() const override { return "TMenu"; }
    TMenuItem* Items() const { return FItems; }

protected:
    TMenuItem* FItems;
};

class TMainMenu : public TMenu {
public:
    explicit TMainMenu(TComponent* AOwner);
    ~TMainMenu() override;
    std::string ClassName() const override { return "TMainMenu"; }

    // Shows the items on a form's menu bar, or on none.
    void AttachBar(QWidget* bar);
};

// A menu that a control shows when it is right-clicked, or when the menu key (or Shift+F10) is
// pressed while it has the focus.
class TPopupMenu : public TMenu {
public:
    explicit TPopupMenu(TComponent* AOwner);
    ~TPopupMenu() override;
    std::string ClassName() const override { return "TPopupMenu"; }

    // Raises OnPopup and shows the menu with its top left corner at the point of the screen.
    virtual void Popup(int X, int Y);
    // The control the menu was last shown for.
    TControl* PopupComponent() const { return FPopupComponent; }
    void SetPopupComponent(TControl* v) { FPopupComponent = v; }
    TNotifyEvent OnPopup;
    // The window that shows the entries.
    QMenu* Menu() const { return FMenu; }

    // The controls that show this menu: told when it goes, so that none keeps it.
    void AddUser(TControl* Control) { FUsers.insert(Control); }
    void RemoveUser(TControl* Control);

private:
    QMenu* FMenu;
    TControl* FPopupComponent = nullptr;
    std::unordered_set<TControl*> FUsers;
};

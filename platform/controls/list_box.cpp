/*
 * Keeps the items and the selected index in fields and mirrors them on a single-selection list
 * widget. SyncWidget rebuilds the widget from the fields, and the widget reports the user's
 * selection back through currentRowChanged. FSyncing stops a rebuild from being read back as a
 * user choice.
 */
#include "list_box.h"

#include "platform/graphics/qt_util.h"
#include "platform/objects/exception.h"

#include <QListWidget>
#include <QSignalBlocker>

TListBox::TListBox(TComponent* AOwner) : TWinControl(AOwner) {
    FWidth = 121;
    FHeight = 97;
    FColor = clWindow;
    FTabStop = true;
}

QWidget* TListBox::CreateWidget(QWidget* parentWidget) {
    auto* list = new QListWidget(parentWidget);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    QObject::connect(list, &QListWidget::currentRowChanged, [this](int row) {
        // During a rebuild the reported rows are only the rebuild's own steps, so they are
        // ignored.
        if (!FSyncing) FItemIndex = row;
    });
    return list;
}

void TListBox::InitWidget() {
    TWinControl::InitWidget();
    SyncWidget();
}

void TListBox::SyncWidget() {
    auto* list = static_cast<QListWidget*>(FWidget);
    if (!list) return;
    FSyncing = true;
    // Without the block, clear() would report row -1 and wipe FItemIndex before setCurrentRow
    // reapplies it.
    QSignalBlocker block(list);
    list->clear();
    for (const std::string& s : FItems) list->addItem(ToQString(s));
    list->setCurrentRow(FItemIndex);
    FSyncing = false;
}

void TListBox::SetItems(const std::vector<std::string>& v) {
    FItems = v;
    // A shrinking list drops a selection past its end: index 4 with three new items becomes -1.
    if (FItemIndex >= Count()) FItemIndex = -1;
    SyncWidget();
}

void TListBox::SetItem(int Index, const std::string& Text) {
    if (Index < 0 || Index >= Count()) throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    FItems[static_cast<size_t>(Index)] = Text;
    // Only the one line changes on screen; the selection stays.
    if (auto* list = static_cast<QListWidget*>(FWidget))
        if (QListWidgetItem* item = list->item(Index)) item->setText(ToQString(Text));
}

void TListBox::SetItemIndex(int v) {
    // Any index outside the list means no selection: 5 with three items gives -1.
    FItemIndex = v >= 0 && v < Count() ? v : -1;
    SyncWidget();
}

/*
 * Shows, in a top-level window of its own, the vnum ranges free in the open areas beside the
 * ranges each area uses. The window keeps no areas between refreshes: each refresh calls the
 * stored function for a fresh OpenAreas. It then rebuilds both lists from freeVnumRanges and
 * usedVnumRanges. refresh runs each time the window is shown and whenever the kind or the least
 * size changes.
 */
#include "gui/world/FreeVnumsWindow.h"

#include "core/world/FreeVnums.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace area {

namespace {

// Makes a flat list with rows of uniform height and columns sized to their contents, named so it
// can be found by object name.
QTreeWidget* rangeList(const QStringList& headers, const char* name, QWidget* parent) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setColumnCount(static_cast<int>(headers.size()));
    list->setHeaderLabels(headers);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return list;
}

} // namespace

FreeVnumsWindow::FreeVnumsWindow(std::function<OpenAreas()> areas, QWidget* parent)
    : QWidget(parent, Qt::Window), areas_(std::move(areas)), kind_(new QComboBox(this)),
      size_(new QSpinBox(this)),
      free_(rangeList({tr("First"), tr("Last"), tr("Size")}, "freeRangesList", this)),
      used_(rangeList({tr("Area"), tr("Kind"), tr("First"), tr("Last")}, "usedRangesList", this)) {
    setObjectName(QStringLiteral("freeVnumsWindow"));
    setWindowTitle(tr("Free vnum ranges"));
    resize(640, 420);
    kind_->setObjectName(QStringLiteral("freeVnumsKind"));
    // Choice 0 means all kinds together. Choices 1 to 3 become VnumKind values by subtracting one
    // in refresh, so their order has to follow the enum.
    kind_->addItems({tr("Rooms, mobiles and objects"), tr("Rooms"), tr("Mobiles"), tr("Objects")});
    size_->setObjectName(QStringLiteral("freeVnumsSize"));
    // The least size runs from 1 to a million and starts at 100.
    size_->setRange(1, 1000000);
    size_->setValue(100);

    auto* form = new QFormLayout;
    form->addRow(tr("Kind:"), kind_);
    form->addRow(tr("At least:"), size_);
    auto* lists = new QHBoxLayout;
    auto* freeColumn = new QVBoxLayout;
    freeColumn->addWidget(new QLabel(tr("Free"), this));
    freeColumn->addWidget(free_);
    auto* usedColumn = new QVBoxLayout;
    usedColumn->addWidget(new QLabel(tr("Used, in the order of the area list"), this));
    usedColumn->addWidget(used_);
    lists->addLayout(freeColumn, 1);
    lists->addLayout(usedColumn, 2);
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("closeFreeVnums"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);

    connect(kind_, &QComboBox::currentIndexChanged, this, &FreeVnumsWindow::refresh);
    connect(size_, &QSpinBox::valueChanged, this, &FreeVnumsWindow::refresh);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

void FreeVnumsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refresh();
}

void FreeVnumsWindow::refresh() {
    const OpenAreas areas = areas_();
    const std::vector<AreaModel*> models = areas.models();
    std::optional<VnumKind> kind;
    // E.g. choice 2, "Mobiles", gives static_cast<VnumKind>(1). Choice 0 leaves kind empty, so
    // freeVnumRanges takes all kinds together.
    if (kind_->currentIndex() > 0)
        kind = static_cast<VnumKind>(kind_->currentIndex() - 1);
    free_->clear();
    // Rows are gathered into items first and added in one call per list.
    QList<QTreeWidgetItem*> items;
    for (const VnumRange& range : freeVnumRanges(models, kind, size_->value()))
        items << new QTreeWidgetItem({QString::number(range.first), QString::number(range.last),
                                      QString::number(range.size())});
    free_->addTopLevelItems(items);
    used_->clear();
    items.clear();
    // Indexed by the kind's integer value, so this order has to match VnumKind's.
    static const QString kinds[] = {tr("rooms"), tr("mobiles"), tr("objects")};
    for (std::size_t a = 0; a < models.size(); ++a)
        for (VnumKind k : {VnumKind::Room, VnumKind::Mobile, VnumKind::Object}) {
            if (kind && *kind != k)
                continue;
            // usedVnumRanges gets a list of one area so each row can carry that area's name. Rows
            // come grouped by area in list order, then by rooms, mobiles and objects.
            const std::vector<AreaModel*> one = {models[a]};
            for (const AreaRange& used : usedVnumRanges(one, k))
                items << new QTreeWidgetItem({areas.names[a], kinds[static_cast<int>(k)],
                                              QString::number(used.range.first),
                                              QString::number(used.range.last)});
        }
    used_->addTopLevelItems(items);
}

} // namespace area

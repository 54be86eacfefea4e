/*
 * A window of its own that lists every place naming one record. showReferences sets the kind and
 * vnum, and refresh reads the uses. With a world open they come from the world's index; otherwise
 * they come from the shell's one area, filtered to that record. Rows follow references_ in order,
 * so goToSelected maps the selected row back to its reference, makes its area current and hands it
 * to showUsingRecord. Edits the world announces, or activation when there is no world, read the
 * list again.
 */
#include "gui/world/ReferencesWindow.h"

#include "core/Session.h"
#include "core/world/World.h"
#include "gui/base/AreaFile.h"
#include "gui/base/Shell.h"
#include "gui/base/TextConvert.h"
#include "gui/world/RecordJump.h"
#include "gui/world/WorldSession.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace area {

// Qt::Window keeps it a separate window while the parent still owns it.
ReferencesWindow::ReferencesWindow(Shell& shell, WorldSession& world, QWidget* parent)
    : QWidget(parent, Qt::Window), shell_(shell), world_(world), summary_(new QLabel(this)),
      list_(new QTreeWidget(this)), goTo_(new QPushButton(tr("Go to"), this)) {
    setObjectName(QStringLiteral("referencesWindow"));
    setWindowTitle(tr("References"));
    resize(640, 360);
    summary_->setObjectName(QStringLiteral("referencesSummary"));
    list_->setObjectName(QStringLiteral("referencesList"));
    list_->setColumnCount(3);
    list_->setHeaderLabels({tr("Area"), tr("Record"), tr("Use")});
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    goTo_->setObjectName(QStringLiteral("goToReference"));
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("closeReferences"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(goTo_);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);

    connect(goTo_, &QPushButton::clicked, this, &ReferencesWindow::goToSelected);
    connect(list_, &QTreeWidget::itemActivated, this, [this] { goToSelected(); });
    // Go to works only while a row is current.
    connect(list_, &QTreeWidget::currentItemChanged, this,
            [this] { goTo_->setEnabled(list_->currentItem() != nullptr); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Only a visible window reads again. showReferences refreshes before it shows, so a hidden
    // window is never stale when it comes back.
    connect(&world, &WorldSession::areaChanged, this, [this] {
        if (isVisible())
            refresh();
    });
    connect(&world, &WorldSession::areasReset, this, [this] {
        if (isVisible())
            refresh();
    });
}

void ReferencesWindow::showReferences(VnumKind kind, std::int64_t vnum) {
    kind_ = kind;
    vnum_ = vnum;
    refresh();
    show();
    raise();
    activateWindow();
}

void ReferencesWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Without a world the area's edits are not announced here: read again when looked at.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !world_.isOpen())
        refresh();
}

// Without a world there is one area, the shell's, and the index is not looked at.
const AreaModel& ReferencesWindow::areaModel(std::uint32_t area) const {
    return world_.isOpen() ? world_.area(static_cast<int>(area)).session->model
                           : shell_.session().model;
}

QString ReferencesWindow::areaName(std::uint32_t area) const {
    if (world_.isOpen())
        return world_.area(static_cast<int>(area)).fileName;
    const QString& path = shell_.currentFile();
    return path.isEmpty() ? tr("New area") : QFileInfo(path).fileName();
}

void ReferencesWindow::refresh() {
    // Re-entry is blocked, since storing pending edits may change an area and come back here
    // through areaChanged. vnum_ stays -1 until showReferences names a record.
    if (refreshing_ || vnum_ < 0)
        return;
    refreshing_ = true;
    // What the builder typed in the panel is part of the area the uses are read from.
    shell_.storePendingEdits();
    references_ = world_.isOpen() ? world_.references(kind_, vnum_) : std::vector<Reference>{};
    // Without a world the uses come from the shell's area, read as area 0 and filtered to this
    // kind and vnum.
    if (!world_.isOpen())
        for (const Reference& r : areaReferences(shell_.session().model, 0))
            if (r.kind == kind_ && r.vnum == vnum_)
                references_.push_back(r);

    const QString named =
        QStringLiteral("%1 %2")
            .arg(QString::fromLatin1(vnumKindName(kind_).data(), vnumKindName(kind_).size()))
            .arg(vnum_);
    // For example, three uses give "3 places name" followed by the kind and the vnum.
    if (references_.empty())
        summary_->setText(tr("Nothing names %1.").arg(named));
    else if (references_.size() == 1)
        summary_->setText(tr("1 place names %1:").arg(named));
    else
        summary_->setText(tr("%1 places name %2:").arg(references_.size()).arg(named));
    setWindowTitle(tr("References to %1").arg(named));
    list_->clear();
    QList<QTreeWidgetItem*> items;
    for (const Reference& r : references_) {
        const AreaModel& model = areaModel(r.area);
        const std::string_view kindName = recordKindName(usingKind(r));
        const std::string vnum = usingVnum(model, r);
        QString record = QString::fromLatin1(kindName.data(), kindName.size());
        // A using record without a vnum shows its kind alone.
        if (!vnum.empty())
            record += QLatin1Char(' ') + toQString(vnum);
        items << new QTreeWidgetItem(
            QStringList{areaName(r.area), record, toQString(referenceText(model, r))});
    }
    list_->addTopLevelItems(items);
    // The first row is selected so that Go to acts at once.
    if (!items.isEmpty())
        list_->setCurrentItem(items.front());
    goTo_->setEnabled(!items.isEmpty());
    refreshing_ = false;
}

bool ReferencesWindow::goToSelected() {
    const int row = list_->indexOfTopLevelItem(list_->currentItem());
    // No current item gives -1, and any row outside references_ is refused.
    if (row < 0 || row >= static_cast<int>(references_.size()))
        return false;
    // Taken by value, so the jump does not depend on references_ staying as it is while the area
    // switches.
    const Reference reference = references_[static_cast<std::size_t>(row)];
    if (!world_.isOpen()) {
        showUsingRecord(shell_, reference);
        return true;
    }
    // The reference's area becomes current first, because showUsingRecord reads the shell's area.
    world_.setCurrent(static_cast<int>(reference.area));
    showUsingRecord(shell_, reference, &world_);
    return true;
}

} // namespace area

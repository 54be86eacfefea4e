#include "gui/world/AreasDock.h"

#include "gui/world/AreasTableModel.h"
#include "gui/world/WorldSession.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

namespace area {

AreasDock::AreasDock(WorldSession& world, QWidget* parent)
    : QDockWidget(QStringLiteral("Areas"), parent), world_(world),
      model_(new AreasTableModel(world, this)), view_(new QTableView(this)) {
    setObjectName(QStringLiteral("areasDock"));
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    view_->setObjectName(QStringLiteral("areasView"));
    view_->setModel(model_);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->verticalHeader()->hide();
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view_->horizontalHeader()->setStretchLastSection(true);
    setWidget(view_);

    connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    world_.setCurrent(current.row());
            });
    connect(&world, &WorldSession::currentChanged, this, &AreasDock::showCurrent);
    connect(&world, &WorldSession::areasReset, this, [this] {
        setVisible(world_.isOpen());
        showCurrent(world_.current());
    });
    setVisible(world.isOpen());
}

void AreasDock::showCurrent(int area) {
    if (area < 0 || view_->currentIndex().row() == area)
        return;
    view_->setCurrentIndex(model_->index(area, 0));
}

} // namespace area

/*
 * Builds the dock that lists the world's areas in a read-only table of single, whole rows, and
 * keeps its current row and the world's current area in step both ways. Picking a row calls
 * setCurrent on the session, and the session's currentChanged moves the row back through
 * showCurrent. showCurrent returns early when the row already matches, so the round trip stops
 * there. A reset of the areas shows or hides the dock and defers fitColumns to the event loop,
 * when the dock has its size.
 */
#include "gui/world/AreasDock.h"

#include "gui/world/AreasTableModel.h"
#include "gui/world/WorldSession.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMainWindow>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <algorithm>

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
    // The vertical header is hidden but still sets the row height, which is one text line plus 6
    // pixels.
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view_->horizontalHeader()->setStretchLastSection(true);
    setWidget(view_);

    connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // Only a valid index changes the area, so an invalid current index, which carries
                // no row, leaves the world's current area as it is.
                if (current.isValid())
                    world_.setCurrent(current.row());
            });
    connect(&world, &WorldSession::currentChanged, this, &AreasDock::showCurrent);
    connect(&world, &WorldSession::areasReset, this, [this] {
        setVisible(world_.isOpen());
        showCurrent(world_.current());
        // Once the dock is laid out in the window, which sizes it only then.
        QTimer::singleShot(0, this, &AreasDock::fitColumns);
    });
    setVisible(world.isOpen());
}

void AreasDock::fitColumns() {
    auto* window = qobject_cast<QMainWindow*>(parentWidget());
    if (!window || !world_.isOpen())
        return;
    // Starts from the frame on both sides plus a vertical scroll bar's width, so the columns still
    // fit beside the bar.
    int wanted = 2 * view_->frameWidth() + view_->verticalScrollBar()->sizeHint().width();
    view_->resizeColumnsToContents();
    for (int column = 0; column < model_->columnCount(); ++column)
        wanted += view_->columnWidth(column);
    // Every column in sight: the window grows as far as the screen lets it, and the panels
    // keep most of it.
    const QScreen* screen = window->screen();
    if (screen && !window->isMaximized() && !window->isFullScreen() && wanted > width()) {
        // room is the screen width left beside the window, and the growth is clamped to 0..room.
        // E.g. wanted 700, dock width 500 and room 150 grow the window by 150, not 200. A window
        // already wider than the screen gives a negative room, and std::max turns that into no
        // growth.
        const int room = screen->availableGeometry().width() - window->frameGeometry().width();
        window->resize(window->width() + std::clamp(wanted - width(), 0, std::max(room, 0)),
                       window->height());
    }
    // The dock gets the width it wants, up to half the window, and the rest stays with the panels.
    window->resizeDocks({this}, {std::min(wanted, window->width() / 2)}, Qt::Horizontal);
}

void AreasDock::showCurrent(int area) {
    // A negative area (none) leaves the row as it is, and a row that is already current is not set
    // again.
    if (area < 0 || view_->currentIndex().row() == area)
        return;
    view_->setCurrentIndex(model_->index(area, 0));
}

} // namespace area

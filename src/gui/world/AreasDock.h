#pragma once

#include <QDockWidget>

class QTableView;

namespace area {

class AreasTableModel;
class WorldSession;

// "Areas": the list of the world's areas beside the panels. Picking a row makes that area the
// one the panels edit; the row follows when another command switches the area. Shown while a
// world is open.
class AreasDock : public QDockWidget {
    Q_OBJECT

  public:
    explicit AreasDock(WorldSession& world, QWidget* parent = nullptr);

    QTableView* view() const { return view_; }

  private:
    void showCurrent(int area);
    // Wide enough for every column when a world opens.
    void fitColumns();

    WorldSession& world_;
    AreasTableModel* model_;
    QTableView* view_;
};

} // namespace area

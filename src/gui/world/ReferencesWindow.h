#pragma once

#include "core/world/References.h"

#include <QWidget>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace area {

class Shell;
class WorldSession;

// "References": every place that names one room, mobile or object, in every area of the open
// world (in the one area on show when no world is open): the area, the using record and what
// names it. "Go to" (or a double click) opens the using record in its area. The list is read
// again after every edit of an area and whenever the window comes to the front.
class ReferencesWindow : public QWidget {
    Q_OBJECT

  public:
    ReferencesWindow(Shell& shell, WorldSession& world, QWidget* parent = nullptr);

    // Lists the uses of that record and brings the window to the front.
    void showReferences(VnumKind kind, std::int64_t vnum);
    // Reads the uses again.
    void refresh();

    QTreeWidget* list() const { return list_; }
    const std::vector<Reference>& references() const { return references_; }
    // Opens the using record of the selected row; false when no row is selected.
    bool goToSelected();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    QString areaName(std::uint32_t area) const;
    const AreaModel& areaModel(std::uint32_t area) const;

    Shell& shell_;
    WorldSession& world_;
    VnumKind kind_ = VnumKind::Room;
    std::int64_t vnum_ = -1;
    std::vector<Reference> references_;
    bool refreshing_ = false;
    QLabel* summary_;
    QTreeWidget* list_;
    QPushButton* goTo_;
};

} // namespace area

#pragma once

// The map of an area while the area is built: every room keeps the cell it was given, so an
// edit never moves what was drawn. A new room takes the cell next to a neighbour that its
// exit points to (a room dug north of another stands north of it), a room taken out leaves its
// cell free, and the whole area is laid out afresh only on request ("Tidy layout") or when no
// room it holds has a cell yet.

#include "core/map/CellTable.h"
#include "core/map/MapLayout.h"

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>

namespace area {

class LiveLayout {
  public:
    LiveLayout();

    // Lays the whole area out afresh; every room's cell is then the full layout's.
    const MapLayout& layOutAfresh(const AreaModel& model);
    // The area after an edit: rooms keep their cells and rooms without one are placed beside
    // their neighbours. Costs what the area holds, not a full layout.
    const MapLayout& follow(const AreaModel& model);
    // Forgets every cell (another area took the model's place).
    void forget();

    const MapLayout& layout() const { return layout_; }
    // The room standing in `cell`, -1 for none.
    int roomAt(const GridPoint& cell) const;
    // How many full layouts were made, for the benchmark that shows an edit makes none.
    std::size_t fullLayouts() const { return fullLayouts_; }

  private:
    void remember(const AreaModel& model);

    std::unordered_map<std::string, GridPoint> cells_; // by room vnum
    MapLayout layout_;
    CellTable occupied_;
    std::size_t fullLayouts_ = 0;
};

// The direction in which `to` stands one step from `from`, if it does.
std::optional<int> unitStepDirection(const GridPoint& from, const GridPoint& to);
// The direction nearest the line from `from` to `to`: along its longest axis (north or south
// before east or west before up or down on a tie); nothing when they share a cell.
std::optional<int> nearestDirection(const GridPoint& from, const GridPoint& to);

} // namespace area

#pragma once

#include "core/check/OtherAreas.h"

#include <QString>
#include <string>
#include <unordered_map>
#include <vector>

namespace area {

class WorldSession;

// The other areas of the open world as the area check sees them, read from their documents
// as they are now (edits included). Built for one check: it points into the models.
class OpenOtherAreas : public OtherAreas {
  public:
    // Every area of `world` but `self` (whose records kept unread count, as the check cannot
    // see them).
    OpenOtherAreas(const WorldSession& world, int self);

    HeldElsewhere<Room> room(long long vnum) const override;
    HeldElsewhere<Mobile> mobile(long long vnum) const override;
    HeldElsewhere<Object> object(long long vnum) const override;

  private:
    // First holder of each vnum, a record read into a model before one kept unread.
    template <class Record> struct Holders {
        std::unordered_map<long long, HeldElsewhere<Record>> byVnum;
        HeldElsewhere<Record> find(long long vnum) const;
    };

    std::vector<std::string> names_; // the areas' file names, which the findings quote
    Holders<Room> rooms_;
    Holders<Mobile> mobiles_;
    Holders<Object> objects_;
};

} // namespace area

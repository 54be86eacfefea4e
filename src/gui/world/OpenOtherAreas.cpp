/*
 * Indexes, by vnum, the rooms, mobiles and objects the world's areas hold, so a lookup can say
 * which area holds a vnum. Records read in areas other than self go in with a pointer to the
 * record. Records an area's reader kept unread go in for every area, self included, with no
 * pointer. Names are copied into names_ before any entry is made, because every entry's area is a
 * string_view into that vector. The reserve keeps the vector from moving while the names are
 * pushed.
 */
#include "gui/world/OpenOtherAreas.h"

#include "core/world/World.h"
#include "gui/base/TextConvert.h"
#include "gui/world/WorldSession.h"

namespace area {

namespace {

template <class Record>
void addRead(std::unordered_map<long long, HeldElsewhere<Record>>& byVnum,
             const std::vector<Record>& records, std::string_view area) {
    for (const Record& record : records) {
        const auto vnum = vnumOf(record.vnum);
        if (!vnum || *vnum <= 0)
            continue;
        // operator[] makes an empty entry for a new vnum, which the check below then fills.
        HeldElsewhere<Record>& held = byVnum[*vnum];
        // The first area that read the vnum wins, but an entry from kept records alone is replaced
        // by a read one. E.g. kept in area 1 and read in area 3 gives an entry naming area 3 with
        // its record.
        if (!held.found || !held.record)
            held = {true, &record, area};
    }
}

template <class Record>
void addKept(std::unordered_map<long long, HeldElsewhere<Record>>& byVnum,
             const std::vector<KeptRecord>& kept, std::string_view area) {
    for (const auto& [vnum, position] : keptRecordVnums(kept)) {
        (void)position;
        HeldElsewhere<Record>& held = byVnum[vnum];
        // Kept records fill only vnums that no area has named yet, so they never displace a read
        // record.
        if (!held.found)
            held = {true, nullptr, area};
    }
}

} // namespace

template <class Record>
HeldElsewhere<Record> OpenOtherAreas::Holders<Record>::find(long long vnum) const {
    const auto it = byVnum.find(vnum);
    // A vnum held nowhere returns a default-made entry.
    return it == byVnum.end() ? HeldElsewhere<Record>{} : it->second;
}

OpenOtherAreas::OpenOtherAreas(const WorldSession& world, int self) {
    // The names first: the holders point into them.
    names_.reserve(static_cast<std::size_t>(world.count()));
    for (int a = 0; a < world.count(); ++a)
        names_.push_back(toBytes(world.area(a).fileName));
    for (int a = 0; a < world.count(); ++a) {
        const AreaModel& model = world.area(a).session->model;
        const std::string_view name = names_[static_cast<std::size_t>(a)];
        // The check finds the area's own records; those its reader kept unread it cannot.
        if (a != self) {
            addRead(rooms_.byVnum, model.rooms, name);
            addRead(mobiles_.byVnum, model.mobiles, name);
            addRead(objects_.byVnum, model.objects, name);
        }
        addKept(rooms_.byVnum, model.keptRooms, name);
        addKept(mobiles_.byVnum, model.keptMobiles, name);
        addKept(objects_.byVnum, model.keptObjects, name);
    }
}

HeldElsewhere<Room> OpenOtherAreas::room(long long vnum) const {
    return rooms_.find(vnum);
}
HeldElsewhere<Mobile> OpenOtherAreas::mobile(long long vnum) const {
    return mobiles_.find(vnum);
}
HeldElsewhere<Object> OpenOtherAreas::object(long long vnum) const {
    return objects_.find(vnum);
}

} // namespace area

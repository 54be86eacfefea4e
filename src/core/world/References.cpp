/*
 * Collects every field in an area that names a room, mobile or object by a positive vnum, and
 * answers which places name a given record. areaReferences walks an area in a fixed order: area
 * data, room exits, mobile spawns, object values, then mob, ground, container, door and random
 * exit resets, shops and specials. A Collector appends one Reference per field it accepts.
 * references rescans the whole world per question, ReferenceIndex sorts one snapshot of every
 * area, and WorldReferences keeps a sorted list per area that update refreshes after an edit. All
 * three share the before ordering, by kind then vnum, and sort stably so equal keys keep area and
 * record order. usingKind, usingVnum and referenceText turn a Reference back into its holding
 * record and a line of text.
 */
#include "core/world/References.h"

#include "core/model/FlagCodec.h"
#include "core/model/TextNumber.h"
#include "core/powertoys/ValueVnums.h"

#include <algorithm>

namespace area {

namespace {

// These are indexed by an exit's position in a room's exits, the same index areaReferences stores
// as detail for exits and keys.
constexpr const char* kDirections[kDirectionCount] = {"north", "east", "south",
                                                      "west",  "up",   "down"};

// Appends a Reference for each field holding a positive vnum, tagged with the area given at
// construction and the place, position and detail given at each call.
class Collector {
  public:
    Collector(std::uint32_t area, std::vector<Reference>& out) : area_(area), out_(out) {}

    // A field naming a record when it holds a positive vnum; 0 and -1 stand for none.
    void add(std::string_view field, VnumKind kind, ReferencePlace place, std::size_t position,
             int detail = -1) {
        auto vnum = vnumOf(field);
        // Text that vnumOf cannot read adds nothing either.
        if (vnum && *vnum > 0)
            out_.push_back({kind, *vnum, area_, place, position, detail});
    }

    void objectValues(const Object& object, std::size_t position) {
        // The item type is the leading integer of its text. Each kValueVnums entry for that type
        // names one of the object's values and the form its vnum takes there.
        const int type = leadingInt(object.itemType);
        for (const ValueVnum& entry : kValueVnums) {
            if (entry.itemType != type)
                continue;
            const std::string& value = object.values[static_cast<std::size_t>(entry.value)];
            switch (entry.form) {
            case ValueForm::Whole:
                // detail keeps the value's index, which referenceText prints.
                add(value, entry.kind, ReferencePlace::ObjectValue, position, entry.value);
                break;
            case ValueForm::AfterDash: {
                const std::size_t dash = value.find('-');
                // Only the text after the first dash counts, and only when the dash is not the
                // first character. "5-3001" yields 3001, while "-3001" yields nothing.
                if (dash != std::string::npos && dash != 0)
                    add(std::string_view(value).substr(dash + 1), entry.kind,
                        ReferencePlace::ObjectValue, position, entry.value);
                break;
            }
            case ValueForm::TicketTarget: {
                // Value 3's leading integer picks the kind. It is a room when ticketSendsToRoom
                // accepts it, else an object when ticketGivesObject does, else there is no
                // reference.
                const int ticket = leadingInt(object.values[3]);
                if (ticketSendsToRoom(ticket))
                    add(value, VnumKind::Room, ReferencePlace::ObjectValue, position, entry.value);
                else if (ticketGivesObject(ticket))
                    add(value, VnumKind::Object, ReferencePlace::ObjectValue, position,
                        entry.value);
                break;
            }
            case ValueForm::TicketLastItem:
                // The value must be a dash followed by more text, and it is read without the dash.
                // When ticketGivesObject accepts value 3, "-3010" gives vnum 3010 of the entry's
                // kind.
                if (ticketGivesObject(leadingInt(object.values[3])) && value.size() > 1 &&
                    value.front() == '-')
                    add(std::string_view(value).substr(1), entry.kind, ReferencePlace::ObjectValue,
                        position, entry.value);
                break;
            }
        }
    }

    // "Load mobile" spawns a mobile, the object spawns hand out an object; a spawn doing
    // both names either.
    void spawn(const Mobile& mobile, std::size_t position) {
        // A mobile with no spawn condition has no spawn references at all.
        if (mobile.spawnCondition.empty())
            return;
        // The spawn type is read as flag bits. Bit 0 gives a mobile reference, and bits 1, 2, 4 or
        // 5 give an object reference. A type with both yields two references from the same
        // spawnVnum field, one of each kind.
        const double type = flagTextToNumber(mobile.spawnType);
        const bool loadsMobile = hasBit(type, 0);
        const bool handlesObject =
            hasBit(type, 1) || hasBit(type, 2) || hasBit(type, 4) || hasBit(type, 5);
        if (loadsMobile)
            add(mobile.spawnVnum, VnumKind::Mobile, ReferencePlace::SpawnVnum, position);
        if (handlesObject)
            add(mobile.spawnVnum, VnumKind::Object, ReferencePlace::SpawnVnum, position);
        // The spawn room is named whenever a condition is set, whatever the type.
        add(mobile.spawnRoom, VnumKind::Room, ReferencePlace::SpawnRoom, position);
    }

  private:
    std::uint32_t area_;
    std::vector<Reference>& out_;
};

const Room* roomAt(const AreaModel& model, std::size_t position) {
    // A position past the end gives null, so a stale position yields empty text instead of an
    // out-of-range read.
    return position < model.rooms.size() ? &model.rooms[position] : nullptr;
}

} // namespace

std::vector<Reference> areaReferences(const AreaModel& model, std::uint32_t area) {
    std::vector<Reference> out;
    Collector c(area, out);
    using P = ReferencePlace;
    const AreaData& data = model.areaData;
    // Detail numbers 0 to 5 follow kAreaDataFields, which referenceText indexes with them.
    c.add(data.dumpRoom, VnumKind::Room, P::AreaData, 0, 0);
    c.add(data.jailRoom, VnumKind::Room, P::AreaData, 0, 1);
    c.add(data.deathRow, VnumKind::Room, P::AreaData, 0, 2);
    c.add(data.executioner, VnumKind::Mobile, P::AreaData, 0, 3);
    c.add(data.seekerMob, VnumKind::Mobile, P::AreaData, 0, 4);
    c.add(data.seekerRoom, VnumKind::Room, P::AreaData, 0, 5);
    for (std::size_t i = 0; i < model.rooms.size(); ++i)
        for (int d = 0; d < kDirectionCount; ++d) {
            const Exit& exit = model.rooms[i].exits[static_cast<std::size_t>(d)];
            // Exits not in use name nothing, even when their fields hold vnums.
            if (!exit.inUse())
                continue;
            c.add(exit.toRoom, VnumKind::Room, P::Exit, i, d);
            c.add(exit.keyVnum, VnumKind::Object, P::ExitKey, i, d);
        }
    for (std::size_t i = 0; i < model.mobiles.size(); ++i)
        c.spawn(model.mobiles[i], i);
    for (std::size_t i = 0; i < model.objects.size(); ++i)
        c.objectValues(model.objects[i], i);
    for (std::size_t i = 0; i < model.mobResets.size(); ++i) {
        const MobReset& reset = model.mobResets[i];
        c.add(reset.mobVnum, VnumKind::Mobile, P::MobResetMobile, i);
        c.add(reset.roomVnum, VnumKind::Room, P::MobResetRoom, i);
        // Each equipment line is a reference at its mob reset's position, with the line's index as
        // detail.
        for (std::size_t e = 0; e < reset.equipment.size(); ++e)
            c.add(reset.equipment[e].objVnum, VnumKind::Object, P::EquipResetObject, i,
                  static_cast<int>(e));
    }
    for (std::size_t i = 0; i < model.groundObjectResets.size(); ++i) {
        c.add(model.groundObjectResets[i].objVnum, VnumKind::Object, P::GroundResetObject, i);
        c.add(model.groundObjectResets[i].targetVnum, VnumKind::Room, P::GroundResetRoom, i);
    }
    for (std::size_t i = 0; i < model.containerResets.size(); ++i) {
        c.add(model.containerResets[i].objVnum, VnumKind::Object, P::ContainerResetObject, i);
        // Both fields of a container reset name objects: the object put in and the container.
        c.add(model.containerResets[i].targetVnum, VnumKind::Object, P::ContainerResetContainer, i);
    }
    for (std::size_t i = 0; i < model.doorResets.size(); ++i)
        c.add(model.doorResets[i].roomVnum, VnumKind::Room, P::DoorResetRoom, i);
    for (std::size_t i = 0; i < model.randomExitResets.size(); ++i)
        c.add(model.randomExitResets[i].roomVnum, VnumKind::Room, P::RandomExitResetRoom, i);
    for (std::size_t i = 0; i < model.shops.size(); ++i)
        c.add(model.shops[i].keeperVnum, VnumKind::Mobile, P::ShopKeeper, i);
    for (std::size_t i = 0; i < model.specials.size(); ++i)
        c.add(model.specials[i].mobVnum, VnumKind::Mobile, P::SpecialMobile, i);
    return out;
}

// Rebuilds every area's references on each call and keeps those matching kind and vnum, in area
// order, then record order.
std::vector<Reference> references(const World& world, VnumKind kind, std::int64_t vnum) {
    std::vector<Reference> found;
    for (std::size_t a = 0; a < world.areas.size(); ++a)
        for (const Reference& r :
             areaReferences(world.areas[a].model, static_cast<std::uint32_t>(a)))
            if (r.kind == kind && r.vnum == vnum)
                found.push_back(r);
    return found;
}

namespace {
// Orders by kind then vnum only, so references naming the same record compare equal and
// equal_range finds them all.
bool before(const Reference& a, const Reference& b) {
    if (a.kind != b.kind)
        return a.kind < b.kind;
    return a.vnum < b.vnum;
}
} // namespace

ReferenceIndex::ReferenceIndex(const World& world) {
    for (std::size_t a = 0; a < world.areas.size(); ++a) {
        std::vector<Reference> area =
            areaReferences(world.areas[a].model, static_cast<std::uint32_t>(a));
        all_.insert(all_.end(), area.begin(), area.end());
    }
    std::stable_sort(all_.begin(), all_.end(), before); // areas and records keep their order
}

std::vector<Reference> ReferenceIndex::find(VnumKind kind, std::int64_t vnum) const {
    // The key sets only kind and vnum, the only fields before compares.
    Reference key{kind, vnum};
    auto [low, high] = std::equal_range(all_.begin(), all_.end(), key, before);
    return {low, high};
}

// Replaces every area's list with an empty one.
void WorldReferences::reset(std::size_t areas) {
    areas_.assign(areas, {});
}

void WorldReferences::update(std::size_t area, const AreaModel& model) {
    // An area past the end grows the list, and any areas in between stay empty until updated.
    if (area >= areas_.size())
        areas_.resize(area + 1);
    std::vector<Reference> read = areaReferences(model, static_cast<std::uint32_t>(area));
    // This sort uses the same comparator that find searches with. It is stable, so one record's
    // references stay in record order.
    std::stable_sort(read.begin(), read.end(), before);
    areas_[area] = std::move(read);
}

std::vector<Reference> WorldReferences::find(VnumKind kind, std::int64_t vnum) const {
    std::vector<Reference> found;
    const Reference key{kind, vnum};
    for (const std::vector<Reference>& area : areas_) {
        // Each area's sorted list is searched on its own and its matches appended, which gives
        // area order without sorting across areas.
        auto [low, high] = std::equal_range(area.begin(), area.end(), key, before);
        found.insert(found.end(), low, high);
    }
    return found;
}

RecordKind usingKind(const Reference& r) {
    using P = ReferencePlace;
    switch (r.place) {
    case P::Exit:
    case P::ExitKey:
        return RecordKind::Room;
    case P::MobResetMobile:
    case P::MobResetRoom:
        return RecordKind::MobReset;
    case P::EquipResetObject:
        return RecordKind::EquipReset;
    case P::GroundResetObject:
    case P::GroundResetRoom:
        return RecordKind::GroundObjectReset;
    case P::ContainerResetObject:
    case P::ContainerResetContainer:
        return RecordKind::ContainerReset;
    case P::DoorResetRoom:
        return RecordKind::DoorReset;
    case P::RandomExitResetRoom:
        return RecordKind::RandomExitReset;
    case P::ShopKeeper:
        return RecordKind::Shop;
    case P::SpecialMobile:
        return RecordKind::Special;
    case P::SpawnVnum:
    case P::SpawnRoom:
        return RecordKind::Mobile;
    case P::ObjectValue:
        return RecordKind::Object;
    case P::AreaData:
        return RecordKind::Area;
    }
    // Reached only by a place value outside the enumerators.
    return RecordKind::Area;
}

std::string usingVnum(const World& world, const Reference& r) {
    return usingVnum(world.areas[r.area].model, r);
}

std::string usingVnum(const AreaModel& m, const Reference& r) {
    using P = ReferencePlace;
    const std::size_t i = r.position;
    switch (r.place) {
    case P::Exit:
    case P::ExitKey:
        // A position past the end of its list gives empty text rather than an out-of-range read.
        return roomAt(m, i) ? m.rooms[i].vnum : "";
    case P::MobResetMobile:
    case P::MobResetRoom:
    // An equipment line reports its mob reset's mobile vnum.
    case P::EquipResetObject:
        return i < m.mobResets.size() ? m.mobResets[i].mobVnum : "";
    case P::GroundResetObject:
    case P::GroundResetRoom:
        // Ground and container resets report their object vnum, and door and random exit resets
        // report their room.
        return i < m.groundObjectResets.size() ? m.groundObjectResets[i].objVnum : "";
    case P::ContainerResetObject:
    case P::ContainerResetContainer:
        return i < m.containerResets.size() ? m.containerResets[i].objVnum : "";
    case P::DoorResetRoom:
        return i < m.doorResets.size() ? m.doorResets[i].roomVnum : "";
    case P::RandomExitResetRoom:
        return i < m.randomExitResets.size() ? m.randomExitResets[i].roomVnum : "";
    case P::ShopKeeper:
        return i < m.shops.size() ? m.shops[i].keeperVnum : "";
    case P::SpecialMobile:
        return i < m.specials.size() ? m.specials[i].mobVnum : "";
    case P::SpawnVnum:
    case P::SpawnRoom:
        return i < m.mobiles.size() ? m.mobiles[i].vnum : "";
    case P::ObjectValue:
        return i < m.objects.size() ? m.objects[i].vnum : "";
    case P::AreaData:
        return "";
    }
    return "";
}

std::string referenceText(const World& world, const Reference& r) {
    return referenceText(world.areas[r.area].model, r);
}

std::string referenceText(const AreaModel& m, const Reference& r) {
    const std::string vnum = usingVnum(m, r);
    // Positions count from 1 in text, so position 3 prints "#4".
    const std::string number = "#" + std::to_string(r.position + 1);
    using P = ReferencePlace;
    switch (r.place) {
    case P::Exit:
        // detail indexes kDirections with the exit index 0 to 5 that areaReferences stored.
        return "room " + vnum + ": exit " + kDirections[r.detail];
    case P::ExitKey:
        return "room " + vnum + ": key of exit " + kDirections[r.detail];
    case P::MobResetMobile:
        return "mob reset " + number + ": loads mobile " + vnum;
    case P::MobResetRoom:
        return "mob reset " + number + ": loads mobile " + vnum + " into the room";
    case P::EquipResetObject: {
        // given is read only while the reset and its equipment line still exist; otherwise the
        // line says "wears".
        const bool given =
            r.position < m.mobResets.size() &&
            static_cast<std::size_t>(r.detail) < m.mobResets[r.position].equipment.size() &&
            m.mobResets[r.position].equipment[static_cast<std::size_t>(r.detail)].given;
        return "mob reset " + number + ": mobile " + vnum + (given ? " carries" : " wears") +
               " the object";
    }
    case P::GroundResetObject:
        return "object reset " + number + ": puts the object on the ground";
    case P::GroundResetRoom:
        return "object reset " + number + ": puts object " + vnum + " into the room";
    case P::ContainerResetObject:
        return "container reset " + number + ": puts the object into a container";
    case P::ContainerResetContainer:
        return "container reset " + number + ": puts object " + vnum + " into it";
    case P::DoorResetRoom:
        return "door reset " + number + ": sets a door of the room";
    case P::RandomExitResetRoom:
        return "random exit reset " + number + ": shuffles the room's exits";
    case P::ShopKeeper:
        return "shop " + number + ": keeper";
    case P::SpecialMobile:
        return "special " + number + ": mobile";
    case P::SpawnVnum:
        return "mobile " + vnum + ": spawn settings load it";
    case P::SpawnRoom:
        return "mobile " + vnum + ": spawn settings load into the room";
    case P::ObjectValue:
        // detail is the value's index from kValueVnums, printed as a number.
        return "object " + vnum + ": value " + std::to_string(r.detail);
    case P::AreaData:
        // detail indexes kAreaDataFields as areaReferences stored it, 0 to 5.
        return "area data: " + std::string(kAreaDataFields[r.detail]);
    }
    return {};
}

} // namespace area

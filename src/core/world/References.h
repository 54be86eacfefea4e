#pragma once

// Who uses a room, mobile or object: every place in any area of the world that names its
// vnum (exits, keys, resets of each kind, shops, specials, spawn settings, object values that
// hold vnums, the area data's rooms and mobiles).

#include "core/check/Finding.h"
#include "core/world/World.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace area {

enum class ReferencePlace {
    Exit,                    // a room's exit leads there (detail: direction)
    ExitKey,                 // a room's exit needs it as its key (detail: direction)
    MobResetMobile,          // an M reset loads the mobile
    MobResetRoom,            // an M reset loads its mobile into the room
    EquipResetObject,        // an E or G line gives the object (detail: equipment index)
    GroundResetObject,       // an O reset puts the object on the ground
    GroundResetRoom,         // an O reset puts its object into the room
    ContainerResetObject,    // a P reset puts the object into a container
    ContainerResetContainer, // a P reset's container
    DoorResetRoom,           // a D reset sets a door of the room
    RandomExitResetRoom,     // an R reset shuffles the room's exits
    ShopKeeper,              // a shop's keeper
    SpecialMobile,           // a special procedure's mobile
    SpawnVnum,               // a mobile's spawn loads or hands out the record
    SpawnRoom,               // a mobile's spawn loads into the room
    ObjectValue,             // an object value names it (detail: value 0 to 3)
    AreaData,                // a field of the area data (detail: kAreaDataFields index)
};

struct Reference {
    VnumKind kind = VnumKind::Room; // of the record named
    std::int64_t vnum = 0;
    std::uint32_t area = 0; // the area holding the place
    ReferencePlace place = ReferencePlace::Exit;
    std::size_t position = 0; // of the using record in its sequence (see `usingKind`)
    int detail = -1;
};

// The area data fields that hold vnums, in the order `Reference::detail` counts them.
inline constexpr std::string_view kAreaDataFields[] = {
    "dump room", "jail room", "death row", "executioner", "seeker mobile", "seeker room"};

// Every reference an area holds, in the order of its records.
std::vector<Reference> areaReferences(const AreaModel& model, std::uint32_t area);

// Every place in the world naming that record, in area order. Scans every area: use a
// ReferenceIndex for many questions about a world that does not change in between.
std::vector<Reference> references(const World& world, VnumKind kind, std::int64_t vnum);

// Every reference of the world, sorted by what it names, built once.
class ReferenceIndex {
  public:
    explicit ReferenceIndex(const World& world);
    std::vector<Reference> find(VnumKind kind, std::int64_t vnum) const;

  private:
    std::vector<Reference> all_;
};

// Every reference of a world that changes, kept per area: after an edit only that area's
// references are read again, so a question about a vnum never reads every area anew.
class WorldReferences {
  public:
    // `areas` areas, none read yet.
    void reset(std::size_t areas);
    std::size_t size() const { return areas_.size(); }
    // Reads the area's references again (its model changed).
    void update(std::size_t area, const AreaModel& model);
    // Every place naming that record, in area order, as the areas stood when last read.
    std::vector<Reference> find(VnumKind kind, std::int64_t vnum) const;

  private:
    std::vector<std::vector<Reference>> areas_; // each sorted by what it names
};

// The kind of record that holds the place (a room for an exit, a mob reset for an M line,
// the area for its data), to open it where it stands.
RecordKind usingKind(const Reference& reference);

// The using record's vnum text ("3054"; for a reset, the vnum it names first; "" for the
// area data).
std::string usingVnum(const World& world, const Reference& reference);
// The same, read from the model of the reference's area (for areas held outside a World).
std::string usingVnum(const AreaModel& model, const Reference& reference);

// "room 3054: exit north", "mob reset of mobile 3011 (#4): into room 3001", for lists.
std::string referenceText(const World& world, const Reference& reference);
std::string referenceText(const AreaModel& model, const Reference& reference);

} // namespace area

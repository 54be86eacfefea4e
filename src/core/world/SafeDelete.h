#pragma once

// Removing a room, mobile or object that others name: what names it (the references query)
// and what becomes of each kind of use. Exits into a removed room, resets that load a removed
// mobile or object (or load into a removed room), and a removed mobile's shops and specials
// go with it unless the builder keeps them; other uses (keys, spawns, object values, the
// area data) stay, and the check lists them.

#include "core/world/References.h"
#include "core/world/World.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace area {

// The kinds of use the builder decides about.
enum class UseKind {
    Exits,            // exits into the room
    Resets,           // resets loading the record, or loading into the room
    ShopsAndSpecials, // the mobile's shop and special procedure
    Kept,             // anything else: it stays, and the check lists it
};

UseKind useKind(const Reference& reference);

struct DeleteChoices {
    bool removeExits = true;
    bool removeResets = true;
    bool removeShopsAndSpecials = true;

    bool removes(UseKind kind) const {
        return kind == UseKind::Exits              ? removeExits
               : kind == UseKind::Resets           ? removeResets
               : kind == UseKind::ShopsAndSpecials ? removeShopsAndSpecials
                                                   : false;
    }
};

// Every use of the record of that kind and vnum in the world, in area order. A use inside the
// record itself (a room's exit to itself) goes with the record and is not listed.
std::vector<Reference> recordUses(AreaModels models, std::size_t area, VnumKind kind,
                                  std::int64_t vnum, int index);

// Removes, in one area, the uses the choices remove (`uses` are that area's, as listed by
// recordUses, positions as they stand before). Returns how many went.
std::size_t removeUses(AreaModel& model, std::span<const Reference> uses,
                       const DeleteChoices& choices);

// The whole delete: the record at `index`, and the uses the choices remove in every area.
// Returns the uses as they were listed.
std::vector<Reference> deleteRecord(AreaModels models, std::size_t area, VnumKind kind, int index,
                                    const DeleteChoices& choices);

} // namespace area

#pragma once

// "Objects loading on ground" (O lines) and "Objects loading in containers" (P lines): the
// same object may be loaded any number of times. A form shown and stored unchanged leaves
// its record exactly as it was.
//
// Undo: add -> insertedRecord(objectResetPart(kind), index); store -> touchRecord; remove ->
// eraseRecord before it runs.

#include "core/editing/ModelChange.h"
#include "core/editing/ResetEditing.h"

#include <string>
#include <string_view>
#include <vector>

namespace area {

enum class ObjectResetKind { Ground, Container };

ModelPart objectResetPart(ObjectResetKind kind);

struct ObjectResetForm {
    std::string place;    // "Room to load in:" or "Container to load in:"
    std::string levelMob; // "Base object level on following mob:" (may stay empty)
    std::string comment;  // "Comment:"
};

struct ObjectResetView {
    ObjectResetForm form;
    std::string objectDescription;   // the label under "Object to load:"
    std::string placeName;           // the room's name, or the container's short description
    std::string levelMobDescription; // the level mob's short description
};

inline constexpr std::string_view kLevelMobNote =
    "Note: If this is left blank the object level will be based on that of the last mob "
    "loaded in area. (If no mobs are loaded the level will default to 1.)";

// The entries' list lines: object vnums, marked when the area has no such object.
std::vector<std::string> objectResetListTexts(const AreaModel& model, ObjectResetKind kind);

ObjectResetView showObjectReset(const AreaModel& model, ObjectResetKind kind, int index);

// "Add": appends an entry for the object with every other field empty.
ResetAddOutcome addObjectReset(AreaModel& model, ObjectResetKind kind, std::string_view objVnum);

// Typed place and level mob must be vnums (or nothing). The level mob is the mobile whose M
// line the written line follows.
ResetStoreOutcome storeObjectReset(AreaModel& model, ObjectResetKind kind, int index,
                                   const ObjectResetForm& form);

// "Remove": no entry is selected afterwards.
ResetRemoveStatus removeObjectReset(AreaModel& model, ObjectResetKind kind, int index);

} // namespace area

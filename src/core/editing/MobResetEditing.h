#pragma once

// "Mob and object resets" and "Object resets": mob reset entries (M lines) and the objects
// each mobile is given or equipped with (its G and E lines). A form shown and stored
// unchanged leaves its record exactly as it was, the line read from the file included.
//
// Undo: add -> insertedRecord(MobResets, index); store, and every equipment operation ->
// touchRecord(MobResets, mobReset); remove -> eraseRecord(MobResets, index) before it runs.

#include "core/editing/ResetEditing.h"

#include <string>
#include <string_view>
#include <vector>

namespace area {

struct MobResetForm {
    std::string room;    // "Room to load in:"
    std::string limit;   // "Mob population limit:"
    std::string comment; // "Comment:"
};

struct MobResetView {
    MobResetForm form;
    std::string mobileDescription; // the label under "Select mob:"
    std::string roomName;          // the label beside "Room to load in:"
};

// The entries' list lines: the mob vnum, marked when the area has no such mobile, and the
// mobile's short description.
std::vector<std::string> mobResetListTexts(const AreaModel& model);

// Empty when there is no entry `index`.
MobResetView showMobReset(const AreaModel& model, int index);

// "Add": appends an entry for the chosen mobile with every other field empty.
ResetAddOutcome addMobReset(AreaModel& model, std::string_view mobVnum);

// Stores room, limit and comment. A typed room must be a vnum (or nothing); a room needs a
// limit, since an M line without one would read its room as the limit.
ResetStoreOutcome storeMobReset(AreaModel& model, int index, const MobResetForm& form);

// "Remove": the entry goes with its objects; no entry is selected afterwards.
ResetRemoveStatus removeMobReset(AreaModel& model, int index);

struct EquipResetForm {
    // "Wear position:" position (the stored location plus one, "None" 0 to "Float" 20);
    // -1, or the position shown, keeps the stored text.
    int wearPosition = -1;
    bool rebootOnly = false; // "Make item reboot only"
};

struct EquipResetView {
    EquipResetForm form;
    std::string wearText;          // the stored wear location, as unsafe mode shows it
    std::string objectDescription; // the label under "Select object to load:"
};

// The objects' list lines of entry `mobReset`: object vnums, marked when missing.
std::vector<std::string> equipResetListTexts(const AreaModel& model, int mobReset);

EquipResetView showEquipReset(const AreaModel& model, int mobReset, int equip);

// "Add": appends an object worn nowhere (an inventory G line) to entry `mobReset`. The vnum is
// the chosen one or, in unsafe mode, the typed one.
ResetAddOutcome addEquipReset(AreaModel& model, int mobReset, std::string_view objVnum);

// A changed wear position stores position - 1 ("None" makes it an inventory object, since a
// worn object needs a place); ticking "Make item reboot only" stores load mode "2", unticking
// it stores "0".
ResetStoreOutcome storeEquipReset(AreaModel& model, int mobReset, int equip,
                                  const EquipResetForm& form);

ResetRemoveStatus removeEquipReset(AreaModel& model, int mobReset, int equip);

} // namespace area

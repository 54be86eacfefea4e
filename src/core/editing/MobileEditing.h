#pragma once

#include "core/model/AreaModel.h"

#include <string>
#include <string_view>
#include <vector>

namespace area {

// A mobile as a builder creates it: an NPC (act 1) of race "Animal", class "Warrior",
// level 1, neuter, in no legend team and without a spawn.
Mobile newMobile(std::string vnum);

enum class MobileAddStatus { Added, EmptyVnum, Exists };
struct MobileAddOutcome {
    MobileAddStatus status = MobileAddStatus::EmptyVnum;
    int index = -1; // where the new mobile now stands, or the one that holds the vnum
};

// Inserts a new mobile in vnum-text order; the current mobile index follows its mobile.
// Blanks around the typed vnum are dropped; a vnum that is not a plain number counts as
// none entered.
MobileAddOutcome addMobile(AreaModel& model, std::string_view vnum);

// What the mobile panel shows: the texts, and for every list and drop-down the positions
// to select. A drop-down position of -1 means the stored value has no entry; handing -1
// back to storeMobile keeps the stored value.
struct MobileForm {
    std::string keywords;
    std::string shortDescription;
    std::string longDescription;
    std::string description;
    std::string alignment;
    std::string level;
    std::vector<int> actPositions;
    std::vector<int> affectPositions;
    int race = -1;
    int class_ = -1;
    int sex = -1;
    int legendTeam = -1; // -1 also when the choice is not offered (immortal mode off)
    int special = -1;    // 0 "None", n + 1 for procedure n of kSpecialProcedureNames
};

MobileForm mobileForm(const AreaModel& model, int index);

// NotANumber: alignment or level was typed as what the game cannot read as a number; the
// other fields are stored, that one keeps its value, and `refusedField` names it.
enum class MobileStoreStatus { Stored, NoMobile, NotANumber };

// Writes the form into mobile `index`. Act flags always keep the NPC bit; flags without an
// entry in the panel's lists are kept as they were. The special choice creates, renames or removes
// this mobile's `Special` record.
MobileStoreStatus storeMobile(AreaModel& model, int index, const MobileForm& form,
                              std::string* refusedField = nullptr);

enum class MobileRemoveStatus { Removed, NoMobile };

// Takes mobile `index` out; nothing is selected afterwards. Resets, shops and specials that
// name the mobile stay: the builder may be about to add it again.
MobileRemoveStatus removeMobile(AreaModel& model, int index);

enum class MobileCopyStatus { Copied, Exists, EmptyVnum, NoMobile };
struct MobileCopyOutcome {
    MobileCopyStatus status = MobileCopyStatus::NoMobile;
    int index = -1; // where the copy now stands, when copied
};

// Copies every field of mobile `index` to a new mobile with the typed vnum, inserted in
// vnum-text order. The current mobile index keeps pointing at the mobile it named.
// Resets, shops and specials that name the copied mobile are not copied.
MobileCopyOutcome copyMobile(AreaModel& model, int index, std::string_view vnum);

// Position of the first mobile whose vnum text is exactly `vnum`, or -1.
int findMobile(const AreaModel& model, std::string_view vnum);

} // namespace area

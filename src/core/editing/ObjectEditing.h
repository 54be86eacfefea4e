#pragma once

#include "core/editing/ObjectValueLayout.h"
#include "core/model/AreaModel.h"

#include <string>
#include <string_view>
#include <vector>

namespace area {

// An object as a builder creates it: type "13" (Trash) until another is picked, no flags,
// weight "5", worth "0", all four values "0", no quality line.
Object newObject(std::string vnum);

enum class ObjectAddStatus { Added, EmptyVnum, Exists };
struct ObjectAddOutcome {
    ObjectAddStatus status = ObjectAddStatus::EmptyVnum;
    int index = -1; // where the new object now stands, when added
};

// "Add": inserts a new object in vnum-text order (byte order: "1010" before "102"); the
// current object index follows its object. Blanks around the typed vnum are dropped; a vnum
// that is not a plain number counts as none entered ("Please enter a object vnum").
ObjectAddOutcome addObject(AreaModel& model, std::string_view vnum);

// What the vnum field offers after an addition: the typed number plus one ("3000" gives
// "3001"), from its leading decimal digits.
std::string nextObjectVnum(std::string_view typedVnum);

// Position of the first object whose vnum text is exactly `vnum`, or -1.
int findObject(const AreaModel& model, std::string_view vnum);

// What the object panel shows: the texts, and for every list the positions to select.
struct ObjectForm {
    std::string keywords;
    std::string shortDescription;
    std::string longDescription;
    std::string actionDescription;
    std::string weight;
    std::string worth;
    std::string quality;
    // "Item Type:" position (see itemTypes()); a type without an entry shows a neighbour's
    // position, -1 shows nothing (type 0 or a text that is no number).
    int itemType = -1;
    std::vector<int> extraPositions; // "Extra Flags:" entries to select (objectEditorExtraFlags)
    std::vector<int> wearPositions;  // "Wear Flags:" entries to select (objectEditorWearFlags)
};

ObjectForm objectForm(const AreaModel& model, int index);

// NotANumber: a number field was typed with what the game cannot read as a number; the
// other fields are stored, that one keeps its value, and `refusedField` names it ("Weight").
enum class ObjectStoreStatus { Stored, NoObject, NotANumber };

// Writes the form into object `index`. A field or list left as objectForm showed it keeps
// the stored text exactly, so looking at an object never changes the file: an item type
// without a list entry stays until another type is picked, and flag bits the lists cannot
// show (extra bit 18, bits of other games) stay when the builder changes others.
ObjectStoreStatus storeObject(AreaModel& model, int index, const ObjectForm& form,
                              std::string* refusedField = nullptr);

enum class ObjectRemoveStatus { Removed, NoObject };

// "Remove": takes object `index` out; nothing is selected afterwards. Resets, shops and
// specials that name the vnum stay.
ObjectRemoveStatus removeObject(AreaModel& model, int index);

// "Edit type": the dialog for object `index`'s item type (rule Nothing when there is no
// object or its type has no dialog).
ValueLayout objectValueLayout(const AreaModel& model, int index, bool immortalMode);

enum class ObjectValuesStatus { Stored, NoObject, NotANumber };

// "OK" of an "Edit type" dialog, or the "No edit required" message: the dialog's states
// become object `index`'s values (see storeValues). A value typed as what the game cannot
// read there (no number, nor a flag text such as "1|4") is refused: NotANumber, nothing is
// stored, and `refusedField` gets the label of its field.
ObjectValuesStatus storeObjectValues(AreaModel& model, int index, const ValueLayout& layout,
                                     const ValueStates& states,
                                     std::string* refusedField = nullptr);

// A typed number for a one-word field of the object's number lines (weight, worth, a value,
// an apply's modifier): blanks and '~' would split or end the line in the file, so they are
// dropped, and nothing typed counts as "0".
std::string numberFieldText(std::string_view typed);

} // namespace area

#include "core/editing/ObjectEditing.h"

#include "core/editing/EditText.h"
#include "core/editing/TextInput.h"
#include "core/model/FlagCodec.h"
#include "core/model/TextNumber.h"
#include "core/model/Vocabulary.h"

#include <algorithm>
#include <span>

namespace area {

namespace {

bool validIndex(const AreaModel& model, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < model.objects.size();
}

// Puts an object where vnum-text order wants it and keeps the current index on its object.
int insertInOrder(AreaModel& model, Object object) {
    auto at =
        std::upper_bound(model.objects.begin(), model.objects.end(), object.vnum,
                         [](const std::string& vnum, const Object& o) { return vnum < o.vnum; });
    int index = static_cast<int>(at - model.objects.begin());
    model.objects.insert(at, std::move(object));
    if (model.currentObject >= index)
        ++model.currentObject;
    return index;
}

std::vector<int> sortedUnique(std::vector<int> positions) {
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    return positions;
}

// A flag list stored back: the text stays as loaded ("AG", "0", "1|64") while the selection
// is what it showed; otherwise the selected bits plus every bit the list has no entry for.
void storeFlagList(std::string& text, std::span<const FlagEntry> list,
                   const std::vector<int>& positions) {
    const double stored = flagTextToNumber(text);
    std::vector<int> chosen;
    for (int p : sortedUnique(positions))
        if (p >= 0 && static_cast<std::size_t>(p) < list.size())
            chosen.push_back(p);
    if (chosen == bitsToListPositions(list, stored))
        return;
    text = flagText(listPositionsToBits(list, chosen) + bitsOutsideList(list, stored));
}

// A one-line text field: '~' would end the string in the file, a line end its line.
void storeText(std::string& text, const std::string& typed) {
    storeOneLine(text, typed);
}

// A number field takes only a number; false when it refused what was typed.
bool storeNumberField(std::string& text, const std::string& typed) {
    if (typed == text)
        return true;
    std::string number = numberFieldText(typed);
    if (!isNumberText(number))
        return false;
    text = std::move(number);
    return true;
}

} // namespace

std::string numberFieldText(std::string_view typed) {
    std::string out;
    for (char c : typed)
        if (c != '~' && c != ' ' && c != '\t' && c != '\r' && c != '\n')
            out += c;
    return out.empty() ? "0" : out;
}

Object newObject(std::string vnum) {
    Object o;
    o.vnum = std::move(vnum);
    o.itemType = "13";
    o.extraFlags = "0";
    o.wearFlags = "0";
    o.values = {"0", "0", "0", "0"};
    o.weight = "5";
    o.worth = "0";
    return o;
}

int findObject(const AreaModel& model, std::string_view vnum) {
    for (std::size_t i = 0; i < model.objects.size(); ++i)
        if (model.objects[i].vnum == vnum)
            return static_cast<int>(i);
    return -1;
}

ObjectAddOutcome addObject(AreaModel& model, std::string_view typed) {
    std::string_view vnum = trimmedBlanks(typed);
    if (!isRecordVnum(vnum))
        return {ObjectAddStatus::EmptyVnum, -1};
    if (findObject(model, vnum) >= 0)
        return {ObjectAddStatus::Exists, -1};
    return {ObjectAddStatus::Added, insertInOrder(model, newObject(std::string(vnum)))};
}

std::string nextObjectVnum(std::string_view typedVnum) {
    return std::to_string(static_cast<long long>(leadingInt(trimmedBlanks(typedVnum))) + 1);
}

ObjectForm objectForm(const AreaModel& model, int index) {
    ObjectForm form;
    if (!validIndex(model, index))
        return form;
    const Object& o = model.objects[static_cast<std::size_t>(index)];
    form.keywords = o.keywords;
    form.shortDescription = o.shortDescription;
    form.longDescription = o.longDescription;
    form.actionDescription = o.actionDescription;
    form.weight = o.weight;
    form.worth = o.worth;
    form.quality = o.quality;
    form.itemType = listPositionFromItemType(leadingInt(o.itemType));
    form.extraPositions = extraBitsToListPositions(flagTextToNumber(o.extraFlags));
    form.wearPositions = wearBitsToListPositions(flagTextToNumber(o.wearFlags));
    return form;
}

ObjectStoreStatus storeObject(AreaModel& model, int index, const ObjectForm& form,
                              std::string* refusedField) {
    if (!validIndex(model, index))
        return ObjectStoreStatus::NoObject;
    Object& o = model.objects[static_cast<std::size_t>(index)];
    storeText(o.keywords, form.keywords);
    storeText(o.shortDescription, form.shortDescription);
    storeText(o.longDescription, form.longDescription);
    // The action description is read to its '~' and may hold several lines.
    if (form.actionDescription != o.actionDescription)
        o.actionDescription = withoutTildes(form.actionDescription);
    std::string refused;
    if (!storeNumberField(o.weight, form.weight))
        refused = "Weight";
    if (!storeNumberField(o.worth, form.worth) && refused.empty())
        refused = "Worth";
    if (form.quality != o.quality) {
        // No quality is a valid state (no "Q" line), so an emptied field stays empty.
        if (trimmedBlanks(form.quality).empty())
            o.quality.clear();
        else if (!storeNumberField(o.quality, form.quality) && refused.empty())
            refused = "Quality";
    }
    // The shown entry of a type without one of its own is a neighbour: only a real pick
    // (another entry) replaces the stored type. Nothing selected keeps it too.
    const int shownType = listPositionFromItemType(leadingInt(o.itemType));
    const int pickedType = itemTypeFromListPosition(form.itemType);
    if (form.itemType != shownType && pickedType != 0)
        o.itemType = std::to_string(pickedType);
    storeFlagList(o.extraFlags, objectEditorExtraFlags(), form.extraPositions);
    storeFlagList(o.wearFlags, objectEditorWearFlags(), form.wearPositions);
    if (refused.empty())
        return ObjectStoreStatus::Stored;
    if (refusedField)
        *refusedField = std::move(refused);
    return ObjectStoreStatus::NotANumber;
}

ValueLayout objectValueLayout(const AreaModel& model, int index, bool immortalMode) {
    if (!validIndex(model, index))
        return {};
    return valueLayoutFor(leadingInt(model.objects[static_cast<std::size_t>(index)].itemType),
                          immortalMode);
}

ObjectValuesStatus storeObjectValues(AreaModel& model, int index, const ValueLayout& layout,
                                     const ValueStates& states, std::string* refusedField) {
    if (!validIndex(model, index))
        return ObjectValuesStatus::NoObject;
    Object& o = model.objects[static_cast<std::size_t>(index)];
    const ObjectValues values = storeValues(layout, states, o.values);
    // A value the file held stays as read; a changed one must be something the game reads.
    for (std::size_t v = 0; v < values.size(); ++v)
        if (values[v] != o.values[v] && !isFlagOrNumberText(values[v])) {
            if (refusedField)
                *refusedField = layout.valueSlots[v].label;
            return ObjectValuesStatus::NotANumber;
        }
    o.values = values;
    return ObjectValuesStatus::Stored;
}

ObjectRemoveStatus removeObject(AreaModel& model, int index) {
    if (!validIndex(model, index))
        return ObjectRemoveStatus::NoObject;
    model.objects.erase(model.objects.begin() + index);
    model.currentObject = -1;
    return ObjectRemoveStatus::Removed;
}

} // namespace area

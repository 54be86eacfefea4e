#include "core/editing/MobileEditing.h"

#include "core/editing/EditText.h"
#include "core/editing/MobileSpecial.h"
#include "core/editing/ObjectEditing.h"
#include "core/editing/TextInput.h"
#include "core/model/FlagCodec.h"
#include "core/model/TextNumber.h"
#include "core/model/Vocabulary.h"

#include <algorithm>
#include <optional>
#include <span>

namespace area {

namespace {

// The stored value of a drop-down position, or nullopt when nothing is chosen.
std::optional<int> chosenValue(std::span<const EnumEntry> list, int position) {
    if (position < 0 || static_cast<std::size_t>(position) >= list.size())
        return std::nullopt;
    return list[static_cast<std::size_t>(position)].value;
}

// A drop-down stored as text: a choice that only shows what is stored keeps the text as
// loaded ("" or "00" stay as they were).
void storeChoiceAsText(std::string& text, std::span<const EnumEntry> list, int position) {
    auto value = chosenValue(list, position);
    if (value && position != positionOfValue(list, leadingInt(text)))
        text = std::to_string(*value);
}

bool validIndex(const AreaModel& model, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < model.mobiles.size();
}

// Puts a mobile where vnum-text order wants it and keeps the current index on its mobile.
int insertInOrder(AreaModel& model, Mobile mobile) {
    auto at =
        std::upper_bound(model.mobiles.begin(), model.mobiles.end(), mobile.vnum,
                         [](const std::string& vnum, const Mobile& m) { return vnum < m.vnum; });
    int index = static_cast<int>(at - model.mobiles.begin());
    model.mobiles.insert(at, std::move(mobile));
    if (model.currentMobile >= index)
        ++model.currentMobile;
    return index;
}

} // namespace

Mobile newMobile(std::string vnum) {
    Mobile m;
    m.vnum = std::move(vnum);
    m.alignment = "0";
    m.level = "1";
    m.actBits = kNewMobileActBits;
    m.actFlags = "1";
    m.affectBits = 0;
    m.affectFlags = "0";
    m.race = kDefaultRace;
    m.class_ = kDefaultClass;
    m.sex = "0";
    m.legendTeam = "0";
    m.spawnConditionIndex = -1;
    m.spawnTypeIndex = -1;
    return m;
}

int findMobile(const AreaModel& model, std::string_view vnum) {
    for (std::size_t i = 0; i < model.mobiles.size(); ++i) {
        if (model.mobiles[i].vnum == vnum)
            return static_cast<int>(i);
    }
    return -1;
}

MobileAddOutcome addMobile(AreaModel& model, std::string_view typed) {
    std::string_view vnum = trimmedBlanks(typed);
    if (!isRecordVnum(vnum))
        return {MobileAddStatus::EmptyVnum, -1};
    if (const int existing = findMobile(model, vnum); existing >= 0)
        return {MobileAddStatus::Exists, existing};
    return {MobileAddStatus::Added, insertInOrder(model, newMobile(std::string(vnum)))};
}

MobileForm mobileForm(const AreaModel& model, int index) {
    MobileForm form;
    if (!validIndex(model, index))
        return form;
    const Mobile& m = model.mobiles[static_cast<std::size_t>(index)];
    form.keywords = m.keywords;
    form.shortDescription = m.shortDescription;
    form.longDescription = m.longDescription;
    form.description = m.description;
    form.alignment = m.alignment;
    form.level = m.level;
    form.actPositions = actBitsToListPositions(m.actBits);
    form.affectPositions = affectBitsToListPositions(m.affectBits);
    form.race = positionOfValue(races(), m.race);
    form.class_ = positionOfValue(classes(), m.class_);
    form.sex = positionOfValue(sexes(), leadingInt(m.sex));
    form.legendTeam = positionOfValue(legendTeams(), leadingInt(m.legendTeam));
    form.special = specialChoiceOf(model, m.vnum);
    return form;
}

MobileStoreStatus storeMobile(AreaModel& model, int index, const MobileForm& form,
                              std::string* refusedField) {
    if (!validIndex(model, index))
        return MobileStoreStatus::NoMobile;
    Mobile& m = model.mobiles[static_cast<std::size_t>(index)];
    storeOneLine(m.keywords, form.keywords);
    storeOneLine(m.shortDescription, form.shortDescription);
    if (form.longDescription != m.longDescription) // a text left as shown stays as read
        m.longDescription = withoutTildes(form.longDescription);
    if (form.description != m.description)
        m.description = withoutTildes(form.description);
    // Both stand among the numbers the game reads: nothing typed counts as 0, anything but a
    // number is refused and the stored value kept.
    std::string refused;
    auto storeNumber = [&](std::string& text, const std::string& typed, const char* field) {
        if (typed == text)
            return;
        std::string number = numberFieldText(typed);
        if (isNumberText(number))
            text = std::move(number);
        else if (refused.empty())
            refused = field;
    };
    const std::string alignment = m.alignment;
    storeNumber(m.alignment, form.alignment, "Alignment");
    // Read back as a 32-bit number ("+0350" is 350, as the game reads it): stored so.
    if (m.alignment != alignment)
        m.alignment = canonicalInt(m.alignment);
    storeNumber(m.level, form.level, "Level");
    // Bits the lists cannot show stay as they were: storing happens on every panel switch, so
    // clearing them would drop flags from a file the builder only looked at.
    m.actBits =
        actListToBits(form.actPositions) + bitsOutsideList(mobileEditorActFlags(), m.actBits);
    m.actFlags = flagText(m.actBits);
    m.affectBits = affectListToBits(form.affectPositions) +
                   bitsOutsideList(mobileEditorAffectFlags(), m.affectBits);
    m.affectFlags = flagText(m.affectBits);
    if (auto race = chosenValue(races(), form.race))
        m.race = *race;
    if (auto class_ = chosenValue(classes(), form.class_))
        m.class_ = *class_;
    storeChoiceAsText(m.sex, sexes(), form.sex);
    storeChoiceAsText(m.legendTeam, legendTeams(), form.legendTeam);
    storeSpecialChoice(model, m.vnum, form.special);
    if (refused.empty())
        return MobileStoreStatus::Stored;
    if (refusedField)
        *refusedField = std::move(refused);
    return MobileStoreStatus::NotANumber;
}

MobileRemoveStatus removeMobile(AreaModel& model, int index) {
    if (!validIndex(model, index))
        return MobileRemoveStatus::NoMobile;
    model.mobiles.erase(model.mobiles.begin() + index);
    model.currentMobile = -1;
    return MobileRemoveStatus::Removed;
}

MobileCopyOutcome copyMobile(AreaModel& model, int index, std::string_view typed) {
    if (!validIndex(model, index))
        return {MobileCopyStatus::NoMobile, -1};
    std::string_view vnum = trimmedBlanks(typed);
    if (!isRecordVnum(vnum))
        return {MobileCopyStatus::EmptyVnum, -1};
    if (findMobile(model, vnum) >= 0)
        return {MobileCopyStatus::Exists, -1};
    Mobile copy = model.mobiles[static_cast<std::size_t>(index)];
    copy.vnum = std::string(vnum);
    // The blank lines that stood before the original in its file are the original's place,
    // not the copy's: a new record is set apart as the writer sets apart its own.
    copy.blankLinesBefore = -1;
    return {MobileCopyStatus::Copied, insertInOrder(model, std::move(copy))};
}

} // namespace area

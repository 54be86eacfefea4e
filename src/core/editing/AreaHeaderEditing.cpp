/*
 * Turns the "AREA section" and "Area Data" dialog forms back into the model. Each store checks
 * only the fields the builder changed, and it returns a refusing status before it writes anything.
 * The model is assigned only when the typed values differ from the stored ones. Area flags travel
 * as a number: the stored text becomes bits for the list, the list's bits are joined with bits it
 * does not show, and the text is rewritten only when that number changes.
 */
#include "core/editing/AreaHeaderEditing.h"

#include "core/editing/EditText.h"
#include "core/editing/TextInput.h"
#include "core/model/FlagCodec.h"

#include <array>

namespace area {

namespace {

constexpr FlagEntry kAreaFlags[] = {
    {"No Plague", 0}, {"No Summon", 1},       {"Arena", 2},
    {"No Exit", 3},   {"Elite hero area", 4}, {"No HOG", 5},
};
// Mortal mode offers only the first four entries; "Elite hero area" and "No HOG" need immortal
// mode.
constexpr std::size_t kMortalAreaFlagCount = 4;

bool hasBlank(std::string_view text) {
    return text.find_first_of(" \t") != std::string_view::npos;
}

// Trims blanks only at the ends, so a blank inside the text still reaches hasBlank and is refused.
std::string word(std::string_view typed) {
    return std::string(trimmedBlanks(oneLineText(typed)));
}

} // namespace

std::string_view levelRangePresetText(LevelRangePreset preset) {
    switch (preset) {
    case LevelRangePreset::Hero:
        return "51  51";
    case LevelRangePreset::Lord:
        return " LORD ";
    case LevelRangePreset::Legend:
        return "LEGEND";
    }
    return {};
}

AreaHeaderForm areaHeaderForm(const AreaModel& model) {
    return {model.header.creator, model.header.levelRange, model.header.name};
}

AreaHeaderStoreStatus storeAreaHeader(AreaModel& model, const AreaHeaderForm& form) {
    AreaHeader typed{oneLineText(form.levelRange), oneLineText(form.creator),
                     oneLineText(form.name)};
    // A creator that already held a blank in the file is kept, because only a changed creator is
    // checked.
    if (typed.creator != model.header.creator && hasBlank(typed.creator))
        return AreaHeaderStoreStatus::BlankInCreator;
    if (typed.levelRange != model.header.levelRange &&
        typed.levelRange.find('}') != std::string::npos)
        return AreaHeaderStoreStatus::BraceInLevelRange;
    if (!(typed == model.header))
        model.header = std::move(typed);
    return AreaHeaderStoreStatus::Stored;
}

std::span<const FlagEntry> areaFlagEntries(bool immortalMode) {
    std::span<const FlagEntry> all = kAreaFlags;
    return immortalMode ? all : all.first(kMortalAreaFlagCount);
}

double areaFlagBits(const AreaModel& model) {
    return flagTextToNumber(model.areaData.areaFlags);
}

AreaDataForm areaDataForm(const AreaModel& model) {
    AreaDataForm form;
    form.texts = model.areaData;
    // The flags reach the dialog as flagBits, so their text is cleared here and not shown twice.
    form.texts.areaFlags.clear();
    form.flagBits = areaFlagBits(model);
    return form;
}

AreaDataStoreOutcome storeAreaData(AreaModel& model, const AreaDataForm& form, bool immortalMode) {
    const AreaData& stored = model.areaData;
    AreaData typed;
    // Every field but the seeker text stands between blanks on its line.
    struct WordField {
        std::string AreaData::*member;
        std::string_view caption;
        bool minusOneIsNone = false;
    };
    // The file writes "-1" for an empty justice field or seeker room, and reads "-1" back as
    // empty: a typed "-1" is stored as the empty field it means, so it survives a reopen.
    static constexpr std::array<WordField, 10> kWordFields = {{
        {&AreaData::planeNumber, "Plane number:"},
        {&AreaData::dumpRoom, "Dump room:", true},
        {&AreaData::jailRoom, "Jail room:", true},
        {&AreaData::deathRow, "Death Row:", true},
        {&AreaData::executioner, "Executioner:", true},
        {&AreaData::justiceFactor, "Justice factor:", true},
        {&AreaData::seekerCondition, "Condition:"},
        {&AreaData::seekerCommand, "Command:"},
        {&AreaData::seekerMob, "Mob:"},
        {&AreaData::seekerRoom, "Room:", true},
    }};
    for (const WordField& field : kWordFields) {
        // Member pointers let one loop clean and check all ten one-word fields the same way.
        const std::string& was = stored.*field.member;
        const std::string& now = form.texts.*field.member;
        // A field left as it was is kept byte for byte, whatever the file held.
        typed.*field.member = now == was ? was : word(now);
        // A typed "-1" in, say, "Jail room:" becomes empty. If the stored field was empty, the two
        // now compare equal and no check runs.
        if (field.minusOneIsNone && typed.*field.member == "-1")
            (typed.*field.member).clear();
        if (typed.*field.member != was && hasBlank(typed.*field.member))
            return {AreaDataStoreStatus::NotOneWord, field.caption};
    }
    // The seeker text may hold blanks, so it is only kept to one line and never checked with
    // hasBlank.
    typed.seekerText = form.texts.seekerText == stored.seekerText
                           ? stored.seekerText
                           : oneLineText(form.texts.seekerText);

    const bool seekerEdited =
        typed.seekerCondition != stored.seekerCondition ||
        typed.seekerCommand != stored.seekerCommand || typed.seekerMob != stored.seekerMob ||
        typed.seekerRoom != stored.seekerRoom || typed.seekerText != stored.seekerText;
    const bool anySeeker = !typed.seekerCondition.empty() || !typed.seekerCommand.empty() ||
                           !typed.seekerMob.empty() || !typed.seekerRoom.empty() ||
                           !typed.seekerText.empty();
    // Clearing every seeker field is allowed. If any is given after an edit, condition, command
    // and mob must all be filled, while room and text may stay empty.
    if (seekerEdited && anySeeker &&
        (typed.seekerCondition.empty() || typed.seekerCommand.empty() || typed.seekerMob.empty()))
        return {AreaDataStoreStatus::SeekerIncomplete, {}};

    // Bits the list does not show are kept; unchanged flags keep the text they were written in.
    const double storedBits = areaFlagBits(model);
    // With stored bits 17 (No Plague 1 + Elite hero 16) outside immortal mode, the hidden 16 is
    // kept. Ticking No Plague and No Summon adds 3, which gives 19.
    const double bits = bitsOutsideList(areaFlagEntries(immortalMode), storedBits) + form.flagBits;
    // Equal numbers keep the stored text, so the way the file wrote the flags survives a store
    // that changes no flag.
    typed.areaFlags = bits == storedBits ? stored.areaFlags : flagText(bits);

    if (!(typed == stored))
        model.areaData = std::move(typed);
    return {};
}

} // namespace area

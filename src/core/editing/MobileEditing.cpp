#include "core/editing/MobileEditing.h"

#include "core/editing/EditText.h"
#include "core/editing/MobileSpecial.h"
#include "core/model/FlagCodec.h"
#include "core/model/TextNumber.h"

#include <algorithm>

namespace area {

namespace {

// TEMPORARY until the vocabulary lands.
constexpr int kActEntries = 20;
constexpr int kAffectEntries = 30;
constexpr int kRaceCount = 60;
constexpr int kClassCount = 24;
constexpr int kSexCount = 3;
constexpr int kLegendTeamCount = 14;

int actBitOfPosition(int p) {
    if (p < 8)
        return p;
    if (p < 12)
        return p + 1;
    return p + 3;
}

double actBitsFromPositions(const std::vector<int>& positions) {
    double bits = 1;
    for (int p : positions) {
        if (p < 0 || p >= kActEntries)
            continue;
        int bit = actBitOfPosition(p);
        if (bit > 0)
            bits += bitValue(bit);
    }
    return bits;
}

double affectBitsFromPositions(const std::vector<int>& positions) {
    double bits = 0;
    for (int p : positions) {
        if (p >= 0 && p < kAffectEntries)
            bits += bitValue(p);
    }
    return bits;
}

std::vector<int> actPositionsOf(double bits) {
    std::vector<int> positions;
    for (int p = 0; p < kActEntries; ++p) {
        if (hasBit(bits, actBitOfPosition(p)))
            positions.push_back(p);
    }
    return positions;
}

std::vector<int> affectPositionsOf(double bits) {
    std::vector<int> positions;
    for (int p = 0; p < kAffectEntries; ++p) {
        if (hasBit(bits, p))
            positions.push_back(p);
    }
    return positions;
}

int positionIn(int value, int count) {
    return value >= 0 && value < count ? value : -1;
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
    m.actBits = 1;
    m.actFlags = "1";
    m.affectBits = 0;
    m.affectFlags = "0";
    m.race = 24;
    m.class_ = 3;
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
    if (vnum.empty())
        return {MobileAddResult::EmptyVnum, -1};
    if (findMobile(model, vnum) >= 0)
        return {MobileAddResult::Exists, -1};
    return {MobileAddResult::Added, insertInOrder(model, newMobile(std::string(vnum)))};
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
    form.actPositions = actPositionsOf(m.actBits);
    form.affectPositions = affectPositionsOf(m.affectBits);
    form.race = positionIn(m.race, kRaceCount);
    form.class_ = positionIn(m.class_, kClassCount);
    form.sex = positionIn(leadingInt(m.sex), kSexCount);
    form.legendTeam = positionIn(leadingInt(m.legendTeam), kLegendTeamCount);
    form.special = specialChoiceOf(model, m.vnum);
    return form;
}

MobileStoreResult storeMobile(AreaModel& model, int index, const MobileForm& form) {
    if (!validIndex(model, index))
        return MobileStoreResult::NoMobile;
    Mobile& m = model.mobiles[static_cast<std::size_t>(index)];
    m.keywords = form.keywords;
    m.shortDescription = form.shortDescription;
    m.longDescription = form.longDescription;
    m.description = form.description;
    m.alignment = form.alignment;
    m.level = form.level;
    m.actBits = actBitsFromPositions(form.actPositions);
    m.actFlags = flagText(m.actBits);
    m.affectBits = affectBitsFromPositions(form.affectPositions);
    m.affectFlags = flagText(m.affectBits);
    if (positionIn(form.race, kRaceCount) >= 0)
        m.race = form.race;
    if (positionIn(form.class_, kClassCount) >= 0)
        m.class_ = form.class_;
    // A drop-down showing the stored value leaves its text as loaded ("" stays "").
    if (positionIn(form.sex, kSexCount) >= 0 &&
        form.sex != positionIn(leadingInt(m.sex), kSexCount))
        m.sex = std::to_string(form.sex);
    if (positionIn(form.legendTeam, kLegendTeamCount) >= 0 &&
        form.legendTeam != positionIn(leadingInt(m.legendTeam), kLegendTeamCount))
        m.legendTeam = std::to_string(form.legendTeam);
    storeSpecialChoice(model, m.vnum, form.special);
    return MobileStoreResult::Stored;
}

MobileRemoveResult removeMobile(AreaModel& model, int index) {
    if (!validIndex(model, index))
        return MobileRemoveResult::NoMobile;
    model.mobiles.erase(model.mobiles.begin() + index);
    model.currentMobile = -1;
    return MobileRemoveResult::Removed;
}

MobileCopyOutcome copyMobile(AreaModel& model, int index, std::string_view typed) {
    if (!validIndex(model, index))
        return {MobileCopyResult::NoMobile, -1};
    std::string_view vnum = trimmedBlanks(typed);
    if (vnum.empty())
        return {MobileCopyResult::EmptyVnum, -1};
    if (findMobile(model, vnum) >= 0)
        return {MobileCopyResult::Exists, -1};
    Mobile copy = model.mobiles[static_cast<std::size_t>(index)];
    copy.vnum = std::string(vnum);
    return {MobileCopyResult::Copied, insertInOrder(model, std::move(copy))};
}

} // namespace area

/*
 * Shared helpers for the reset dialogs: vnum comparison and lookup, list-line marks and labels,
 * drop-down entries, wear positions, message boxes and cleaning of typed fields. vnumValue is the
 * common step. sameVnum, VnumLookup and vnumKey all go through it, so "0100" and "100" agree
 * everywhere, while texts it rejects compare as they stand. VnumLookup holds two maps, one keyed
 * by number and one by raw text, and is built once per list. The label functions instead scan the
 * model's records on each call.
 */
#include "core/editing/ResetEditing.h"

#include "core/editing/EditText.h"

#include <charconv>

namespace area {

namespace {

// The number of a plain decimal vnum ("0100" is 100), or nullopt for any other text.
std::optional<long long> vnumValue(std::string_view text) {
    // The 18-character cap keeps every accepted digit string inside long long, so the parse below
    // cannot overflow. Longer texts, even ones padded with leading zeros, come back as nullopt and
    // are compared as text.
    if (!isPlainNumber(text) || text.size() > 18)
        return std::nullopt;
    long long value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Gives the first record that sameVnum matches, passed through `textOf`. An empty vnum gives an
// empty label, and a vnum matching nothing gives kMissingLabel.
template <class Records>
std::string labelOf(const Records& records, std::string_view vnum, auto textOf) {
    if (vnum.empty())
        return {};
    for (const auto& record : records)
        if (sameVnum(record.vnum, vnum))
            return textOf(record);
    return std::string(kMissingLabel);
}

template <class Records> std::vector<std::string> vnumsOf(const Records& records) {
    std::vector<std::string> out;
    out.reserve(records.size());
    for (const auto& record : records)
        out.push_back(record.vnum);
    return out;
}

} // namespace

// Example: "0100" and "100" are equal because both parse to 100. "0100" and "abc" fall to text
// comparison and differ. The numeric path is used only when both sides parse.
bool sameVnum(std::string_view a, std::string_view b) {
    auto left = vnumValue(a);
    auto right = vnumValue(b);
    if (left && right)
        return *left == *right;
    return a == b;
}

// Numeric vnums are looked up only in numbers_ and the rest only in texts_, the same split add
// makes. A vnum is therefore always searched in the map it was stored in. Returns -1 when absent.
int VnumLookup::find(std::string_view vnum) const {
    if (auto value = vnumValue(vnum)) {
        auto it = numbers_.find(*value);
        return it == numbers_.end() ? -1 : it->second;
    }
    auto it = texts_.find(std::string(vnum));
    return it == texts_.end() ? -1 : it->second;
}

// try_emplace keeps the first index when vnums repeat. "100" at index 2 and "0100" at index 5 both
// resolve to 2, matching labelOf's first-match rule.
void VnumLookup::add(const std::string& vnum, std::size_t index) {
    if (auto value = vnumValue(vnum))
        numbers_.try_emplace(*value, static_cast<int>(index));
    else
        texts_.try_emplace(vnum, static_cast<int>(index));
}

// The vnum is shown as typed, not normalised, and gets kMissingMark only when the lookup lacks it.
std::string markedVnum(std::string_view vnum, const VnumLookup& lookup) {
    std::string text(vnum);
    if (!lookup.has(vnum))
        text += kMissingMark;
    return text;
}

// With no line break, find_first_of gives npos and substr takes the whole text. A text that starts
// with a break has an empty first line, and nothing is appended.
void appendFirstLine(std::string& line, std::string_view text) {
    const std::string_view first = text.substr(0, text.find_first_of("\r\n"));
    if (!first.empty())
        (line += "  ") += first;
}

std::string mobileDescriptionLabel(const AreaModel& model, std::string_view vnum) {
    return labelOf(model.mobiles, vnum, [](const Mobile& m) { return m.shortDescription; });
}

std::string objectDescriptionLabel(const AreaModel& model, std::string_view vnum) {
    return labelOf(model.objects, vnum, [](const Object& o) { return o.shortDescription; });
}

std::string roomNameLabel(const AreaModel& model, std::string_view vnum) {
    return labelOf(model.rooms, vnum, [](const Room& r) { return r.name; });
}

std::vector<std::string> mobileVnumChoices(const AreaModel& model) {
    return vnumsOf(model.mobiles);
}

std::vector<std::string> objectVnumChoices(const AreaModel& model) {
    return vnumsOf(model.objects);
}

std::vector<std::string> roomVnumChoices(const AreaModel& model) {
    return vnumsOf(model.rooms);
}

// The drop-down has one more entry than kWearPositions, "None" at 0, so a stored location is
// shifted up by one. With N wear positions, "0" gives 1, "N-1" gives N, and "N" or any text
// vnumValue rejects gives -1.
int wearPositionOf(std::string_view wearLocation) {
    if (wearLocation.empty() || wearLocation == "-1")
        return 0;
    auto value = vnumValue(wearLocation);
    if (!value || *value >= static_cast<long long>(kWearPositionNames.size()) - 1)
        return -1;
    return static_cast<int>(*value) + 1;
}

// For NothingChosen, only randomized exits show a box. NotAVnum asks for a mob vnum for Mob
// resets, a room vnum for RandomExit, and an object vnum for every other kind. Added and NoEntry
// show nothing.
std::optional<ResetMessage> resetAddMessage(ResetKind kind, ResetAddStatus status) {
    switch (status) {
    case ResetAddStatus::NothingChosen:
        if (kind == ResetKind::RandomExit)
            return ResetMessage{"Please select a reset", "No reset selected"};
        return std::nullopt;
    case ResetAddStatus::AlreadyExists:
        return ResetMessage{"Reset already exists", "Reset exists"};
    case ResetAddStatus::NotAVnum:
        if (kind == ResetKind::Mob)
            return ResetMessage{"Please enter a mob vnum (a number)", "No Number"};
        if (kind == ResetKind::RandomExit)
            return ResetMessage{"Please enter a room vnum (a number)", "No Number"};
        return ResetMessage{"Please enter an object vnum (a number)", "No Number"};
    case ResetAddStatus::Added:
    case ResetAddStatus::NoEntry:
        break;
    }
    return std::nullopt;
}

// Only an Invalid store shows a box. The Mobile, Object and None fields have no message.
std::optional<ResetMessage> resetStoreMessage(const ResetStoreOutcome& outcome) {
    if (outcome.status != ResetStoreStatus::Invalid)
        return std::nullopt;
    switch (outcome.field) {
    case ResetField::Room:
        return ResetMessage{"Please enter the room as a vnum (a number)", "Bad room"};
    case ResetField::Container:
        return ResetMessage{"Please enter the container as an object vnum (a number)",
                            "Bad container"};
    case ResetField::LevelMob:
        return ResetMessage{"Please enter the mob as a vnum (a number), or leave it blank",
                            "Bad mob"};
    case ResetField::Limit:
        return ResetMessage{"Please enter the mob population limit as a number", "Bad limit"};
    case ResetField::ExitCount:
        return ResetMessage{"Please enter the number of exits to shuffle, 0 to 6", "Bad number"};
    case ResetField::Mobile:
    case ResetField::Object:
    case ResetField::None:
        break;
    }
    return std::nullopt;
}

namespace detail {

// "0100" gives "100" and "abc" gives "abc", so two numeric vnums that sameVnum calls equal share
// one key.
std::string vnumKey(std::string_view vnum) {
    auto value = vnumValue(vnum);
    return value ? std::to_string(*value) : std::string(vnum);
}

// Only the surrounding blanks go; the digits are kept as typed, so " 0100 " gives "0100".
std::optional<std::string> typedVnum(std::string_view typed) {
    std::string_view vnum = trimmedBlanks(typed);
    if (!isPlainNumber(vnum))
        return std::nullopt;
    return std::string(vnum);
}

// A blank field gives an empty string, an accepted "no vnum". This is distinct from nullopt, which
// refuses the text.
std::optional<std::string> typedOptionalVnum(std::string_view typed) {
    if (trimmedBlanks(typed).empty())
        return std::string();
    return typedVnum(typed);
}

// One leading minus is stripped before the digit check and kept in the result: "-5" gives "-5".
std::optional<std::string> typedWholeNumber(std::string_view typed) {
    std::string_view number = trimmedBlanks(typed);
    std::string_view digits = !number.empty() && number[0] == '-' ? number.substr(1) : number;
    if (!isPlainNumber(digits))
        return std::nullopt;
    return std::string(number);
}

// Example: "a~b\tc \n" becomes "ab c". The '~' is dropped, the TAB and newline become blanks, and
// the trailing blanks are trimmed. Leading blanks stay.
std::string commentText(std::string_view typed) {
    std::string out;
    out.reserve(typed.size());
    for (char c : typed) {
        if (c == '~')
            continue;
        out += (c == '\r' || c == '\n' || c == '\t') ? ' ' : c;
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

} // namespace detail

} // namespace area

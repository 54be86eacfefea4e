/*
 * Maps a shop's stored buy types to positions in the dialog's item type list and back, and edits
 * the area's shop vector through ShopsEditor. The editor holds a reference to the vector and one
 * selected index. select and finish first store the given fields into the shop selected before, so
 * the dialog must pass the fields it currently shows. add and remove change the vector but never
 * store fields.
 */
#include "core/editing/ShopEditing.h"

#include "core/editing/EditText.h"
#include "core/editing/TextInput.h"
#include "core/model/TextNumber.h"
#include "core/model/Vocabulary.h"

#include <algorithm>

namespace area {

ShopDetails shopDetails(const Shop& shop) {
    ShopDetails details;
    for (const std::string& type : shop.buyTypes) {
        if (type.empty())
            continue;
        const int value = leadingInt(type);
        // A type whose list position does not map back to the same number is skipped, as is an
        // empty slot. Repeated types give one position, and the result is sorted.
        const int position = listPositionFromItemType(value);
        // Only an exact entry: a type without one must not show as its neighbour.
        if (position < 0 || itemTypeFromListPosition(position) != value)
            continue;
        if (std::find(details.typePositions.begin(), details.typePositions.end(), position) ==
            details.typePositions.end())
            details.typePositions.push_back(position);
    }
    std::sort(details.typePositions.begin(), details.typePositions.end());
    details.openHour = shop.openHour;
    details.closeHour = shop.closeHour;
    return details;
}

void storeShopDetails(Shop& shop, const ShopDetails& fields) {
    std::vector<int> positions = fields.typePositions;
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    // Comparing with what the shop shows keeps the stored texts untouched when the selection is
    // unchanged. "05" stays "05", and types without a list entry survive.
    const ShopDetails shown = shopDetails(shop);
    if (positions != shown.typePositions) {
        std::array<std::string, 5> types;
        // Only the first five sorted, de-duplicated positions fill the slots. Extra selections are
        // dropped, and the slots not filled stay empty strings.
        for (std::size_t slot = 0; slot < types.size() && slot < positions.size(); ++slot)
            types[slot] = std::to_string(itemTypeFromListPosition(positions[slot]));
        shop.buyTypes = std::move(types);
    }
    // The hours stand between blanks on their line and are read as numbers: anything else
    // (the dialog takes only digits) keeps the stored hour; empty is the default hour.
    auto storeHour = [](std::string& hour, const std::string& typed) {
        // Text equal to the stored hour leaves it exactly as stored. Otherwise the trimmed text is
        // stored only when it is empty or passes isNumberText.
        if (typed == hour)
            return;
        std::string_view text = trimmedBlanks(typed);
        if (text.empty() || isNumberText(text))
            hour = std::string(text);
    };
    storeHour(shop.openHour, fields.openHour);
    storeHour(shop.closeHour, fields.closeHour);
}

ShopAddOutcome ShopsEditor::add(std::string_view keeperVnum) {
    const std::string_view keeper = trimmedBlanks(keeperVnum);
    if (keeper.empty())
        return {ShopAddStatus::NoMob, -1};
    // Keepers are compared by leadingInt, so "0100" and "100" count as the same keeper. The stored
    // keeper is the trimmed text.
    const int value = leadingInt(keeper);
    const bool exists = std::any_of(shops_.begin(), shops_.end(), [&](const Shop& s) {
        return leadingInt(s.keeperVnum) == value;
    });
    if (exists)
        return {ShopAddStatus::Exists, -1};
    Shop shop;
    shop.keeperVnum = std::string(keeper);
    shops_.push_back(std::move(shop));
    return {ShopAddStatus::Added, static_cast<int>(shops_.size()) - 1};
}

// An index outside the list selects nothing, but the fields still go into the old selection first.
void ShopsEditor::select(int index, const ShopDetails& fields) {
    storeInto(selected_, fields);
    selected_ = (index >= 0 && index < static_cast<int>(shops_.size())) ? index : -1;
}

bool ShopsEditor::remove() {
    if (selected_ < 0 || selected_ >= static_cast<int>(shops_.size()))
        return false;
    shops_.erase(shops_.begin() + selected_);
    selected_ = -1;
    return true;
}

// A null `fields` (Cancel) stores nothing and only clears the selection.
void ShopsEditor::finish(const ShopDetails* fields) {
    if (fields)
        storeInto(selected_, *fields);
    selected_ = -1;
}

void ShopsEditor::storeInto(int index, const ShopDetails& fields) {
    if (index >= 0 && index < static_cast<int>(shops_.size()))
        storeShopDetails(shops_[static_cast<std::size_t>(index)], fields);
}

} // namespace area

/*
 * Edits one object's applies in place through the referenced vector, so adding and removing change
 * the object at once. The list shows each apply by its location's name, or by its stored text when
 * that location has no name here. The "Value:" field reaches an apply only through storeField,
 * which select calls before it moves the selection, so text typed for one apply is never written
 * into the next. A non-number is refused and the old modifier is kept.
 */
#include "core/editing/ApplyEditing.h"

#include "core/editing/EditText.h"
#include "core/editing/ObjectEditing.h"
#include "core/model/TextNumber.h"
#include "core/model/Vocabulary.h"

namespace area {

std::vector<std::string> ApplyEditor::locationChoices() const {
    std::vector<std::string> names;
    for (const EnumEntry& entry : applyLocations(immortalMode_))
        names.emplace_back(entry.name);
    return names;
}

std::vector<std::string> ApplyEditor::listTexts() const {
    std::vector<std::string> texts;
    for (const Apply& apply : applies_) {
        // leadingInt reads the number at the start of the stored location. An empty name means the
        // drop-down has no entry for it, so the stored text is shown and the apply stays visible
        // and removable.
        std::string_view name = applyLocationName(leadingInt(apply.location), immortalMode_);
        texts.emplace_back(name.empty() ? std::string_view(apply.location) : name);
    }
    return texts;
}

bool ApplyEditor::add(int choice) {
    const auto locations = applyLocations(immortalMode_);
    if (choice < 0 || static_cast<std::size_t>(choice) >= locations.size())
        return false;
    // The location is stored as the entry's value in decimal, not as its drop-down position.
    applies_.push_back({std::to_string(locations[static_cast<std::size_t>(choice)].value), "0"});
    return true;
}

std::string ApplyEditor::select(int index, std::string_view fieldText) {
    // This must come before selected_ changes, so the field's text lands in the apply selected
    // before.
    storeField(fieldText);
    selected_ = (index >= 0 && static_cast<std::size_t>(index) < applies_.size()) ? index : -1;
    return validSelection() ? applies_[static_cast<std::size_t>(selected_)].modifier
                            : std::string();
}

void ApplyEditor::storeField(std::string_view fieldText) {
    refused_ = false;
    if (!validSelection())
        return;
    std::string& modifier = applies_[static_cast<std::size_t>(selected_)].modifier;
    // Unchanged text returns before any cleaning, so a modifier read from the file stays as
    // written.
    if (fieldText == modifier)
        return;
    // The game reads the modifier as a number: anything else is refused, the value kept.
    std::string typed = numberFieldText(fieldText);
    if (isNumberText(typed))
        modifier = std::move(typed);
    else
        refused_ = true;
}

bool ApplyEditor::remove() {
    if (!validSelection())
        return false;
    applies_.erase(applies_.begin() + selected_);
    // Erasing shifts later indices, so an index kept after this would point at a different apply.
    selected_ = -1;
    return true;
}

} // namespace area

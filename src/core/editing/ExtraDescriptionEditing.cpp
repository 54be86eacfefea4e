#include "core/editing/ExtraDescriptionEditing.h"

#include "core/editing/TextInput.h"

namespace area {

namespace {
bool blank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}
} // namespace

bool ExtraDescriptionEditor::add(std::string_view keywords, std::string_view fieldText) {
    const std::string clean = withoutTildes(keywords);
    if (blank(clean))
        return false;
    entries_.push_back(ExtraDescription{clean, {}});
    // The new entry, not the first one whose keywords start alike: duplicates are allowed and
    // the text typed next must not land in an older entry.
    select(static_cast<int>(entries_.size()) - 1, fieldText);
    return true;
}

bool ExtraDescriptionEditor::append(std::string_view keywords) {
    std::string clean = withoutTildes(keywords);
    if (blank(clean))
        return false;
    entries_.push_back(ExtraDescription{std::move(clean), {}});
    return true;
}

void ExtraDescriptionEditor::select(int index, std::string_view fieldText) {
    if (!fieldText.empty())
        storeField(fieldText);
    selected_ = (index >= 0 && index < static_cast<int>(entries_.size())) ? index : -1;
}

bool ExtraDescriptionEditor::remove() {
    if (selected_ < 0 || selected_ >= static_cast<int>(entries_.size()))
        return false;
    entries_.erase(entries_.begin() + selected_);
    selected_ = -1;
    return true;
}

bool ExtraDescriptionEditor::setKeywords(std::string_view keywords) {
    if (selected_ < 0 || selected_ >= static_cast<int>(entries_.size()))
        return false;
    // Empty keywords are stored as typed: the entry's line reads back empty.
    entries_[selected_].keywords = withoutTildes(keywords);
    return true;
}

void ExtraDescriptionEditor::finish(std::string_view fieldText) {
    storeField(fieldText);
    selected_ = -1;
}

void ExtraDescriptionEditor::storeField(std::string_view fieldText) {
    if (selected_ >= 0 && selected_ < static_cast<int>(entries_.size()))
        entries_[selected_].description = withoutTildes(fieldText);
}

} // namespace area

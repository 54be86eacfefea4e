/*
 * `HelpsEditor` edits the help entries in place through a reference to the area's vector, with at
 * most one entry selected. Before the selection moves, before an add and when the dialog closes,
 * the fields on show are stored into the selected entry by `storeInto`. That step can refuse
 * keywords starting with '$', and a refusal stops the whole call. Adding sets a flag, so that
 * closing sorts the entries by level.
 */
#include "core/editing/HelpEditing.h"

#include "core/editing/EditText.h"
#include "core/editing/TextInput.h"
#include "core/model/TextNumber.h"

#include <algorithm>

namespace area {

namespace {
// An optional sign, then digits only: "-5" and "+5" pass, while "" and "5a" do not.
bool isWholeNumber(std::string_view text) {
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    return isPlainNumber(text);
}
} // namespace

bool helpKeywordsRefused(std::string_view keywords) {
    // The game skips blanks before a string, so " $lamp" ends the section as well.
    const std::size_t first = keywords.find_first_not_of(" \t\r\n");
    // All-blank keywords are not refused.
    return first != std::string_view::npos && keywords[first] == '$';
}

HelpAddOutcome HelpsEditor::add(std::string_view typedLevel, const HelpDetails& shown) {
    const std::string_view level = trimmedBlanks(typedLevel);
    if (!isWholeNumber(level))
        return {HelpAddStatus::NoLevel, -1};
    // Levels are compared as numbers, so "05" is refused where "5" exists.
    const int value = leadingInt(level);
    const bool exists = std::any_of(helps_.begin(), helps_.end(),
                                    [&](const HelpEntry& h) { return h.levelValue == value; });
    if (exists)
        return {HelpAddStatus::Exists, -1};
    // Stores first, so refused keywords add nothing; the new entry is not selected.
    if (!storeInto(selected_, shown))
        return {HelpAddStatus::BadKeywords, -1};
    helps_.push_back(HelpEntry{std::string(level), value, {}, {}});
    added_ = true;
    return {HelpAddStatus::Added, static_cast<int>(helps_.size()) - 1};
}

bool HelpsEditor::select(int index, const HelpDetails& fields) {
    if (!storeInto(selected_, fields))
        return false;
    selected_ = (index >= 0 && index < static_cast<int>(helps_.size())) ? index : -1;
    return true;
}

bool HelpsEditor::remove() {
    if (selected_ < 0 || selected_ >= static_cast<int>(helps_.size()))
        return false;
    helps_.erase(helps_.begin() + selected_);
    selected_ = -1;
    return true;
}

bool HelpsEditor::finish(const HelpDetails* fields) {
    if (fields && !storeInto(selected_, *fields))
        return false;
    selected_ = -1;
    // Sorted only after an add; stable, so entries of one level keep their file order.
    if (added_)
        std::stable_sort(helps_.begin(), helps_.end(), [](const HelpEntry& a, const HelpEntry& b) {
            return a.levelValue < b.levelValue;
        });
    added_ = false;
    return true;
}

bool HelpsEditor::storeInto(int index, const HelpDetails& fields) {
    // No selection means nothing to store, which lets add, select and finish go on.
    if (index < 0 || index >= static_cast<int>(helps_.size()))
        return true;
    HelpEntry& help = helps_[static_cast<std::size_t>(index)];
    std::string keywords = oneLineText(fields.keywords);
    // Keywords a file already holds are never refused; only typing that would end the
    // section is.
    if (keywords != help.keywords && fields.keywords != help.keywords &&
        helpKeywordsRefused(keywords))
        return false;
    std::string text = withoutTildes(fields.text);
    storeOneLine(help.keywords, fields.keywords);
    if (help.text != text)
        help.text = std::move(text);
    return true;
}

} // namespace area

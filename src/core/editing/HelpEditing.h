#pragma once

#include "core/model/AreaModel.h"

#include <string>
#include <string_view>
#include <vector>

namespace area {

// The keywords and text fields of the "Helps" dialog.
struct HelpDetails {
    std::string keywords;
    std::string text;
};

enum class HelpAddStatus {
    Added,
    NoLevel,     // the typed level is no whole number
    Exists,      // "Help for that level already exists"
    BadKeywords, // the shown entry's keywords are refused (see helpKeywordsRefused)
};

// Keywords whose first word starts with `$`: the game takes them for the end of the helps
// section ("0 $~") and reads no help after them.
bool helpKeywordsRefused(std::string_view keywords);

struct HelpAddOutcome {
    HelpAddStatus status = HelpAddStatus::Added;
    int index = -1; // of the new entry
};

// The help entries as the "Helps" dialog edits them: one entry selected, whose keywords and
// text the dialog's fields show. The level number is the key for new entries; entries of one
// level that a file already holds are all listed and kept.
class HelpsEditor {
  public:
    explicit HelpsEditor(std::vector<HelpEntry>& helps) : helps_(helps) {}

    const std::vector<HelpEntry>& helps() const { return helps_; }
    int selected() const { return selected_; }

    // "Add": appends an entry with the typed level and empty texts, unless an entry has that
    // level number. `shown` (the fields of the entry on show) go into the selected entry
    // first, so the typing there is not lost; refused keywords add nothing. The selection
    // stays.
    HelpAddOutcome add(std::string_view typedLevel, const HelpDetails& shown);

    // A level was picked: `fields` go into the entry selected before, then `index` is selected
    // (-1 or off the list: none). False, storing and selecting nothing, when the keywords
    // are refused.
    bool select(int index, const HelpDetails& fields);

    // "Remove": drops the selected entry; nothing is selected afterwards.
    bool remove();

    // The dialog closes: "OK" passes its fields for the selected entry, "Cancel" none. When
    // the visit added entries, the entries are sorted by level number (stably, so entries of
    // one level keep their order); a visit that added none leaves the order as the file had it.
    // False, changing nothing, when the fields' keywords are refused: the dialog stays open.
    bool finish(const HelpDetails* fields);

  private:
    bool storeInto(int index, const HelpDetails& fields);

    std::vector<HelpEntry>& helps_;
    int selected_ = -1;
    bool added_ = false;
};

} // namespace area

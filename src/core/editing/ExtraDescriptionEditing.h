#pragma once

#include "core/model/AreaModel.h"

#include <string>
#include <string_view>
#include <vector>

namespace area {

// The extra descriptions of one record (a room's or an object's) as its dialog edits them:
// a list of keyword entries, one of them selected, and the text field of the selected one.
class ExtraDescriptionEditor {
  public:
    explicit ExtraDescriptionEditor(std::vector<ExtraDescription>& entries) : entries_(entries) {}

    int selected() const { return selected_; }
    const std::vector<ExtraDescription>& entries() const { return entries_; }

    // "Add/edit": appends an entry with these keywords and selects it, storing the field into
    // the entry selected before. False (nothing added) when the keywords are empty:
    // "Please enter keywords".
    bool add(std::string_view keywords, std::string_view fieldText);

    // The object dialog's "Add": appends an entry with these keywords; the selection stays.
    // False (nothing added) when the keywords are empty: "Please enter keywords".
    bool append(std::string_view keywords);

    // A list entry was picked: the previous entry takes the field's text unless the field is
    // empty (an empty field is what a freshly cleared dialog shows, not an edit).
    void select(int index, std::string_view fieldText);

    // "Remove": drops the selected entry; nothing is selected afterwards.
    bool remove();

    // "Edit keyword" confirmed: the keywords are stored as typed, empty ones too. False when
    // no entry is selected.
    bool setKeywords(std::string_view keywords);

    // "OK": the field's text goes into the selected entry; nothing is selected afterwards.
    void finish(std::string_view fieldText);

  private:
    void storeField(std::string_view fieldText);

    std::vector<ExtraDescription>& entries_;
    int selected_ = -1;
};

} // namespace area

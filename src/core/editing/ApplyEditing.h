#pragma once

#include "core/model/AreaModel.h"

#include <string>
#include <string_view>
#include <vector>

namespace area {

// The "Apply flags" dialog over one object's applies: the "Apply flag:" drop-down, the list
// of applies, one of them selected, and the "Value:" field of the selected one. Additions
// and removals go straight into the object; the field reaches the selected apply when
// another is selected, the drop-down changes, or on "OK".
class ApplyEditor {
  public:
    ApplyEditor(std::vector<Apply>& applies, bool immortalMode)
        : applies_(applies), immortalMode_(immortalMode) {}

    // The drop-down's entries: location = position + 1; up to "Detect alignment" (43), or
    // "Immunity" (50) in immortal mode.
    std::vector<std::string> locationChoices() const;
    // The list's text for each apply: its location's name, or the stored location text when
    // the drop-down offers none for it (an immortal location outside immortal mode, another
    // game's number), so every apply stays visible and removable.
    std::vector<std::string> listTexts() const;

    int selected() const { return selected_; }
    const std::vector<Apply>& applies() const { return applies_; }

    // "Add": appends an apply of the chosen drop-down position with modifier "0" (an empty
    // modifier would leave the game a line without its number). False when nothing valid
    // is chosen. The selection does not change.
    bool add(int choice);

    // An apply was picked in the list: the field's text goes into the apply selected before,
    // then the picked one is selected. Returns the modifier to show in the field.
    std::string select(int index, std::string_view fieldText);

    // The drop-down changed while an apply is selected, or "OK": the field's text goes into
    // the selected apply, unless it is no number (see refusedNumber).
    void storeField(std::string_view fieldText);
    // True when the last store (by storeField or select) refused the field's text: the game
    // reads the modifier as a number. The apply kept its modifier.
    bool refusedNumber() const { return refused_; }

    // "Remove": drops the selected apply; nothing is selected afterwards.
    bool remove();

  private:
    bool validSelection() const {
        return selected_ >= 0 && static_cast<std::size_t>(selected_) < applies_.size();
    }

    std::vector<Apply>& applies_;
    bool immortalMode_;
    int selected_ = -1;
    bool refused_ = false;
};

} // namespace area

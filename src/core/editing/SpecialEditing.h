#pragma once

#include "core/model/AreaModel.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace area {

enum class SpecialAddStatus {
    Added,
    NoMob,  // "Please select a mob"
    Exists, // "Special already exists"
};

struct SpecialAddOutcome {
    SpecialAddStatus status = SpecialAddStatus::Added;
    int index = -1;
};

// The specials as the "Specials" dialog edits them, one selected, whose procedure the
// dialog's procedure list shows. The mobile's vnum number is the key: one special per mobile.
// The mobile panel's "Special:" choice edits the same records (MobileSpecial.h).
class SpecialsEditor {
  public:
    explicit SpecialsEditor(std::vector<Special>& specials) : specials_(specials) {}

    const std::vector<Special>& specials() const { return specials_; }
    int selected() const { return selected_; }

    // "Add/edit": appends a special of the mobile without a procedure and selects it; the
    // procedure list's choice goes into the special selected before.
    SpecialAddOutcome add(std::string_view mobVnum, int chosenProcedure);
    // A special was picked: the procedure list's choice goes into the special selected before.
    void select(int index, int chosenProcedure);
    // "Remove": drops the selected special; nothing is selected afterwards.
    bool remove();
    // The dialog closes: "OK" passes the procedure list's choice for the selected special,
    // "Cancel" -1. Specials this visit added that still have no procedure are dropped: the
    // game cannot load a special without one.
    void finish(int chosenProcedure);

    // The procedure list position of the selected special's name (any letter case), -1 when
    // it has none the game knows.
    int selectedProcedure() const;

  private:
    void storeInto(int index, int procedure);

    std::vector<Special>& specials_;
    int selected_ = -1;
    std::set<std::string> added_;
};

// Gives the special procedure `procedure` of kSpecialProcedureNames; -1 (nothing chosen) keeps
// what is stored, and a name that already means the procedure keeps its letter case.
void storeSpecialProcedure(Special& special, int procedure);

} // namespace area

/*
 * Edits the area's specials through SpecialsEditor, which holds a reference to the vector, one
 * selected index and the mob vnums added this visit. add, select and finish first write the
 * procedure list's choice into the special selected before, then change the selection. finish uses
 * added_ to drop specials this visit created that never got a procedure, then forgets them.
 */
#include "core/editing/SpecialEditing.h"

#include "core/editing/EditText.h"
#include "core/model/SpecialProcedures.h"
#include "core/model/TextNumber.h"

#include <algorithm>

namespace area {

// Any index outside kSpecialProcedureNames, -1 included, keeps the stored name. So does a name
// that already resolves to `procedure`, which keeps its letter case.
void storeSpecialProcedure(Special& special, int procedure) {
    if (procedure < 0 || procedure >= static_cast<int>(kSpecialProcedureNames.size()))
        return;
    if (specialProcedureIndex(special.specName) == procedure)
        return;
    special.specName = std::string(kSpecialProcedureNames[static_cast<std::size_t>(procedure)]);
}

SpecialAddOutcome SpecialsEditor::add(std::string_view mobVnum, int chosenProcedure) {
    const std::string_view mob = trimmedBlanks(mobVnum);
    if (mob.empty())
        return {SpecialAddStatus::NoMob, -1};
    const int value = leadingInt(mob);
    // Mobiles are compared by leadingInt, so "0100" matches an existing "100".
    const bool exists = std::any_of(specials_.begin(), specials_.end(), [&](const Special& s) {
        return leadingInt(s.mobVnum) == value;
    });
    if (exists)
        return {SpecialAddStatus::Exists, -1};
    // This store must run before selected_ is replaced below, or the choice would go into the new,
    // empty special.
    storeInto(selected_, chosenProcedure);
    specials_.push_back(Special{std::string(mob), {}});
    // added_ keeps the trimmed text, and finish matches it against mobVnum as text.
    added_.insert(std::string(mob));
    selected_ = static_cast<int>(specials_.size()) - 1;
    return {SpecialAddStatus::Added, selected_};
}

void SpecialsEditor::select(int index, int chosenProcedure) {
    storeInto(selected_, chosenProcedure);
    selected_ = (index >= 0 && index < static_cast<int>(specials_.size())) ? index : -1;
}

bool SpecialsEditor::remove() {
    if (selected_ < 0 || selected_ >= static_cast<int>(specials_.size()))
        return false;
    specials_.erase(specials_.begin() + selected_);
    selected_ = -1;
    return true;
}

void SpecialsEditor::finish(int chosenProcedure) {
    storeInto(selected_, chosenProcedure);
    selected_ = -1;
    // The erase runs after the store above, so a special added this visit that OK gives a
    // procedure is kept. Empty specials that existed before the visit are never removed here.
    std::erase_if(specials_, [&](const Special& s) {
        return s.specName.empty() && added_.contains(s.mobVnum);
    });
    added_.clear();
}

int SpecialsEditor::selectedProcedure() const {
    if (selected_ < 0 || selected_ >= static_cast<int>(specials_.size()))
        return -1;
    // The selected special's stored name is resolved by specialProcedureIndex on each call.
    return specialProcedureIndex(specials_[static_cast<std::size_t>(selected_)].specName);
}

void SpecialsEditor::storeInto(int index, int procedure) {
    if (index >= 0 && index < static_cast<int>(specials_.size()))
        storeSpecialProcedure(specials_[static_cast<std::size_t>(index)], procedure);
}

} // namespace area

/*
 * Maps a mobile's stored special procedure to a panel choice number and back. specialChoiceOf
 * reads only the first `Special` record for the vnum. storeSpecialChoice compares the requested
 * choice with that reading before it erases, renames or appends records.
 */
#include "core/editing/MobileSpecial.h"

#include "core/model/SpecialProcedures.h"

#include <algorithm>

namespace area {

namespace {
// Choice 0 is "None", so valid choices run from 0 to the number of procedure names. With 3 names
// they are 0..3.
constexpr int kChoiceCount = static_cast<int>(kSpecialProcedureNames.size()) + 1;

auto firstSpecialFor(std::vector<Special>& specials, std::string_view mobVnum) {
    return std::find_if(specials.begin(), specials.end(),
                        [&](const Special& s) { return s.mobVnum == mobVnum; });
}
} // namespace

int specialChoiceOf(const AreaModel& model, std::string_view mobVnum) {
    auto it = std::find_if(model.specials.begin(), model.specials.end(),
                           [&](const Special& s) { return s.mobVnum == mobVnum; });
    if (it == model.specials.end())
        return 0;
    int index = specialProcedureIndex(it->specName);
    // A known name at index 2 gives choice 3; an unknown name gives -1 instead of being taken for
    // "None".
    return index < 0 ? -1 : index + 1;
}

void storeSpecialChoice(AreaModel& model, std::string_view mobVnum, int choice) {
    // A choice of -1, or one past the list, stores nothing. A choice equal to the stored one
    // returns before any record is touched, so a mobile with duplicate records keeps them.
    if (choice < 0 || choice >= kChoiceCount || choice == specialChoiceOf(model, mobVnum))
        return;
    if (choice == 0) {
        // Erases every record for the vnum, not only the first, so specialChoiceOf then reads 0.
        std::erase_if(model.specials, [&](const Special& s) { return s.mobVnum == mobVnum; });
        return;
    }
    // choice - 1 turns the panel number back into a name index; the range check above keeps it
    // inside the list.
    std::string name(kSpecialProcedureNames[static_cast<std::size_t>(choice - 1)]);
    auto it = firstSpecialFor(model.specials, mobVnum);
    if (it != model.specials.end())
        it->specName = std::move(name);
    else
        model.specials.push_back(Special{std::string(mobVnum), std::move(name)});
}

} // namespace area

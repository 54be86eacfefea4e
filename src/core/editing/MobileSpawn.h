#pragma once

#include "core/model/AreaModel.h"

#include <string>
#include <string_view>
#include <vector>

namespace area {

// What happens in the game when a condition is met for a mobile: its "Spawn settings".
inline constexpr std::string_view kSpawnConditionNames[] = {"Death", "Clear", "Genocide",
                                                            "Massacre"};
// Entry 0 stands for no bit; entry k (1..6) for bit k - 1 of the spawn type value.
inline constexpr std::string_view kSpawnTypeNames[] = {
    "Message only",       "Load mobile",           "Load object",          "Mobile wear object",
    "Mobile hunt killer", "Give object to killer", "Bind object to killer"};

struct SpawnForm {
    int condition = -1;     // position in kSpawnConditionNames, -1 for none
    std::vector<int> types; // selected positions in kSpawnTypeNames
    std::string vnum;       // of the mobile or object spawned
    std::string room;       // where it is loaded
    std::string message;
};

// The dialog's selections for a mobile's stored spawn. Deliberate: "Message only" is
// selected for a spawn whose type value is 0, rather than nothing, as that is what it does.
SpawnForm spawnForm(const Mobile& mobile);

// The spawn type value of the selected entries: "Message only" adds nothing.
int spawnTypeValue(const std::vector<int>& positions);

enum class SpawnStoreStatus { Stored, NoCondition, NotANumber };

// Without a condition nothing is stored. An empty vnum becomes "0", an empty room "-1" (so
// does a lone "-"); a vnum or room that is no number is refused (NotANumber), nothing stored.
SpawnStoreStatus storeSpawn(Mobile& mobile, const SpawnForm& form);

// The mobile then has no spawn.
void clearSpawn(Mobile& mobile);

} // namespace area

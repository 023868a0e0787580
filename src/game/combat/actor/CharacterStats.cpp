/*
 * Converts stat names to indices into Ostats and Cstats, and back, by their position in one table.
 */
#include "game/combat/actor/CharacterStats.h"

#include <algorithm>

namespace {

// The order is the index: "DEF" is 1 and "MASS" is 7, the last of the first ValueCount names.
constexpr std::array<std::string_view, CharacterStats::NameCount> Names = {
    "ATK",    "DEF",      "CRI",        "ASPEED",      "MSPEED",  "VITAL",   "VITAL_REGEN", "MASS",
    "E_FIRE", "E_NATURE", "E_MATERIAL", "E_LIGHTNING", "E_WATER", "E_LIGHT", "E_DARK",      "COOLDOWN"};

}  // namespace

int CharacterStats::StatStringToInt(std::string_view name) {
    const auto found = std::ranges::find(Names, name);
    return found == Names.end() ? 0 : static_cast<int>(found - Names.begin());
}

std::string_view CharacterStats::StatIntToString(int index) {
    return index >= 0 && index < NameCount ? Names[index] : "ERROR";
}

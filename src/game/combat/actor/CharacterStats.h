#pragma once

#include <array>
#include <string_view>

// A fighter's stats by name: "ATK", "DEF" (percent), "CRI" (percent), "ASPEED" (seconds between attacks), "MSPEED",
// "VITAL", "VITAL_REGEN" (share of the maximum a second) and "MASS". Further names exist only to carry modifiers.
class CharacterStats {
public:
    static constexpr int ValueCount = 8;
    static constexpr int NameCount = 16;

    // An unknown name counts as "ATK".
    static int StatStringToInt(std::string_view name);
    static std::string_view StatIntToString(int index);

    float GetOStats(std::string_view name) const { return Ostats[StatStringToInt(name)]; }
    float GetCStats(std::string_view name) const { return Cstats[StatStringToInt(name)]; }
    void SetOStats(std::string_view name, float value) { Ostats[StatStringToInt(name)] = value; }
    void SetCStats(std::string_view name, float value) { Cstats[StatStringToInt(name)] = value; }

    std::array<float, NameCount> Ostats{};  // before modifiers
    std::array<float, NameCount> Cstats{};  // with them, as last computed
};

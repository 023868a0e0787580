#pragma once

#include <string>

#include "base/List.h"
#include "game/core/records/KVPairsList.h"

// The perks of the tower. They are addressed by their names; CRI and PENETRATE are never offered.
enum class LegendSkill {
    ATK,
    DEF,
    CRI,
    ASPEED,
    MSPEED,
    VITAL,
    SKILL0,
    SKILL1,
    PROJECTILEMASS,
    ELEMENT0,
    ELEMENT1,
    TRIGGER,
    BOUNCE,
    HOMING,
    PENETRATE,
    HEAL,
    MULTISHOT,
};

// The perks on offer in a tower run and the levels they have reached.
class LegendData {
public:
    void ResetData();
    // The offer in a new order, except for a new player's first cards.
    const List<std::string>& GetShuffleLegendList();
    // Takes the perk at this position of the offer.
    void LevelUpLegend(int index);

    int GetLegendLV(const std::string& key) const;
    // Stat perks act as modifiers of the player's stats.
    static bool CheckStats(const std::string& key);
    // What a perk adds now: 0 outside the tower and for a stat perk.
    float GetLegendFinalValue(const std::string& key) const;
    // What it would add after one more pick.
    float GetLegendNextValue(const std::string& key) const;

    KVPairsList kvsList;  // by name: the bonus per level, with the level as its group
    List<std::string> legendList;
};

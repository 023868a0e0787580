#pragma once

#include "base/Math.h"

enum class DamagedType {
    HEAL,
    NORMAL,
    FIRE,
    NATURE,
    MATERIAL,
    LIGHTNING,
    WATER,
    CRUSH,
    INVINCIBLE,
    INSTANT_DEATH,
    PERCENT_DMG
};

// How an element fares against the one that it meets: fire beats nature, nature material, material lightning,
// lightning water, and water fire.
enum class Matchup { Resist = -1, Neutral, Weak };
Matchup MatchupOf(int attackElement, int targetElement);

// One hit on a fighter, after the attacker's rules.
struct Damage {
    Vec3 targetPos{};  // where the attacker stands; zero for a hit without one
    Vec3 impactPos{};
    float dmg = 0;  // for PERCENT_DMG a share of the maximum vital
    DamagedType type = DamagedType::NORMAL;
    bool isCritical = false;
    bool isExtra = false;  // a tick or a crash: no shake, no slow motion, not part of the combo
    float hitStun = 0;     // seconds
    Matchup indexSW = Matchup::Neutral;
};

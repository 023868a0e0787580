#pragma once

#include "engine/scene/Template.h"
#include "game/core/records/Record.h"
#include "game/core/records/ResourcesData.h"

enum class CharacterType { ENEMY, MEGA, ELITE, PLAYABLE, EXTRA };

// A fighter's base values, or what it has at one rank.
struct CharacterData {
    static void Describe(Schema<CharacterData>& schema);

    // The value of this name, or 0.
    float GetStat(std::string_view key) const;

    int IndexRank = 0;
    Picture icon_Profile, icon_ProfileFull;
    List<ResourcesData> resourcesDatas;  // the price of unlocking, or of the step to the next rank
    // In a rank's row ATK and VITAL are per level, and ASPEED multiplies the base interval.
    float ATK = 0, DEF = 0, CRI = 0, VITAL = 0, VITALREGEN = 0, ASPEED = 0, MSPEED = 0, MASS = 0;
    int ELEMENT_INDEX = 0;
    float ELEMENT_VALUE = 0, ELEMENT_DURATION = 0, ELEMENT_VALUE_RATIO = 0;
};

// An agent or an enemy.
struct SO_CharacterInfo {
    static constexpr const char* Folder = "records/characters";
    static void Describe(Schema<SO_CharacterInfo>& schema);

    // A stat of the base row, of the rank of the agent in play, and of the rank after that.
    float GetOStats(std::string_view key) const { return characterOriginalData.GetStat(key); }
    float GetCStats(std::string_view key) const;
    float GetNStats(std::string_view key) const;

    std::string name;
    Template Prefab3D;
    int index = -1;    // the agent's index or the enemy's id; negative for an enemy that no stage lists by id
    std::string Name;  // shown as it stands
    std::string Desc;
    TextKey Class;  // the line on a boss's frame
    CharacterType characterType = CharacterType::ENEMY;
    CharacterData characterOriginalData;
    List<CharacterData> characterDataList;  // by rank
};

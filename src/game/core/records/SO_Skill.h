#pragma once

#include "game/core/records/HitData.h"
#include "game/core/records/Record.h"
#include "game/core/records/ResourcesData.h"

// An AI uses a Melee skill only within its MeleeRadius, and the others whenever they are ready.
enum class SkillType { Ranged, Melee, Free };

// The perk that a skill gains at one rank of its agent.
struct SkillData {
    static void Describe(Schema<SkillData>& schema);

    TextKey Title, Desc;
    Picture icon_SkillRank;
    int indexRank = 0;
    std::string stringRank, stringStat;
    bool isPercent = false;
    List<float> SkillValue;  // by skill level
};

// One of an agent's five skills, or an enemy's.
struct SO_Skill {
    static constexpr const char* Folder = "records/skills";
    static void Describe(Schema<SO_Skill>& schema);

    std::string GetSkillKey() const { return fmt::format("S{}_{}", indexCharacter, indexType); }
    std::string GetSkillRankKey(int rank) const { return fmt::format("{}_{}", GetSkillKey(), rank); }

    std::string name;
    SkillType skillType = SkillType::Ranged;
    float MeleeRadius = 0;
    Picture icon_Skill;
    int indexCharacter = -1;  // negative for an enemy's
    int indexType = 0;
    LayerMask layerMask;
    float initialValue = 0;
    float Cooldown = 0;
    float Recoil = 0;
    List<HitData> HitDataList;
    List<ResourcesData> resourcesDatas;  // the base price of a level
    List<SkillData> skillRankList;
};

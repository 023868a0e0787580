#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/combat/actor/CharacterStats.h"
#include "game/combat/actor/Damage.h"
#include "game/combat/actor/LivingEntityControl.h"
#include "game/core/records/KVPairsList.h"

struct SO_CharacterInfo;

// A fighter's stats with their modifiers, its vital, and the rules by which its hits are worked out.
//
// A modifier has a group, which names its source ("EQUIPMENT", "LEGEND", or the temporary "BUFF" and "DEBUFF"), and a
// key, which is unique within its stat. A stat is (base + added modifiers) x (1 + multiplying modifiers).
class StatsControl : public LivingEntityControl {
public:
    static void Describe(Schema<StatsControl>& schema);

    // Builds the stats from the fighter's record, level and rank, and fills its vital.
    void InitCharacterStats();
    // One of the player's agents as it would step into a fight now, from its level, rank and worn pieces, for screens
    // that show agents who are not on the stage. It agrees with the fighter of the selected agent in the hub.
    static float GetAgentFinalStat(int agent, std::string_view stat);
    float GetFinalCharacterStats(std::string_view stat);

    // Adding a modifier of "VITAL" sets the new maximum and refills; removing one leaves both as they are.
    void AddDicPlus(std::string_view stat, const std::string& group, const std::string& key, float value);
    void AddDicMulti(std::string_view stat, const std::string& group, const std::string& key, float value);
    void RemoveDicPlus(std::string_view stat, const std::string& key);
    void RemoveDicMulti(std::string_view stat, const std::string& key);
    void RemoveAll();
    void RemoveTempAll();

    void HealVital(float ratio);
    void AddVital(int amount);
    // Restarts the wait after which the fighter regenerates.
    void RegenVital();
    void UpdateCurrentVital(int amount, DamagedType type, bool isCritical, Matchup indexSW);

    // As the attacker.
    float GetFinalDMG(float amount, LivingEntity& target) const;
    bool GetCritical();
    bool GetElement() const;
    float GetFinalElementDMG(float trueDMG, Matchup indexSW) const;
    Matchup GetIndexSW(int element, const LivingEntity& target) const;

    int oVitalPoint = 0;  // the maximum
    int cVitalPoint = 0;
    CharacterStats characterStats;
    int indexElement = 0;

private:
    // The stats before modifiers, by index.
    static std::array<float, CharacterStats::ValueCount> BaseValues(const SO_CharacterInfo& info, int level, int rank);
    float GetFinalValue(int stat, float base) const;
    void OnModifierAdded(std::string_view stat);
    void SetFinalVitalPoint();
    void RefreshVitalBar() const;
    Routine R_RegenVital();
    void ShowDamagedText(int amount, DamagedType type, bool isCritical, Matchup indexSW) const;

    std::array<KVPairsList, CharacterStats::NameCount> plusList;
    std::array<KVPairsList, CharacterStats::NameCount> multiList;

    Color color_Heal = Color::FromBytes(0, 255, 0);
    Color color_Normal = Color::FromBytes(255, 255, 255);
    Color color_Fire = Color::FromBytes(255, 5, 15);
    Color color_Nature = Color::FromBytes(0, 255, 160);
    Color color_Material = Color::FromBytes(70, 90, 140);
    Color color_Lightning = Color::FromBytes(255, 166, 0);
    Color color_Water = Color::FromBytes(0, 60, 215);
    Color color_Crush = Color::FromBytes(255, 166, 0);
    Color color_Invincible = Color::FromBytes(255, 166, 0);
    Color color_InstanceDeath = Color::FromBytes(118, 8, 21);
    Color color_Percent = Color::FromBytes(118, 8, 21);
};

// The tutorial's pointers on the agents' screens. Each shows the text "GUIDE<number>".
#pragma once

namespace Pointer {
inline constexpr int DetailForFirstRank = 3, RankUpMenu = 4, RankUp = 5, BattleAfterRankUp = 6, DetailForSecondRank = 7;
inline constexpr int DetailForWeapon = 8, EquipmentMenu = 9, WeaponSlot = 10, UpgradeWeapon = 11, NextTier = 12,
                     Develop = 13;
inline constexpr int DetailForArmour = 14, HeadSlot = 15;
inline constexpr int DetailForLevel = 16, LevelMenu = 17, MaxExperience = 18, ApplyExperience = 19;
inline constexpr int DetailForSkill = 20, SkillMenu = 21, SkillTab = 22, SkillEntry = 23, UpgradeSkill = 24,
                     UpgradeSkillAgain = 25;
}  // namespace Pointer

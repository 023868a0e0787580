// The tutorial's pointers. Each number n has its text in "GUIDE<n>".
#pragma once

#include <initializer_list>

#include "engine/scene/Component.h"

namespace Pointer {
// In the lobby.
inline constexpr int Wordless = -1;
inline constexpr int StoryEntry = 0, FirstChapter = 1, StartStory = 2;
inline constexpr int SimulationEntry = 26, StartSimulation = 27;
inline constexpr int TowerEntry = 28, Tower = 29, StartTower = 30;
inline constexpr int CrushBoxEntry = 31, CrushBox = 32, FirstGrade = 33;
inline constexpr int TrainingTicket = 100, EventTicket = 101;

// On the agents' screens.
inline constexpr int DetailForFirstRank = 3, RankUpMenu = 4, RankUp = 5, BattleAfterRankUp = 6, DetailForSecondRank = 7;
inline constexpr int DetailForWeapon = 8, EquipmentMenu = 9, WeaponSlot = 10, UpgradeWeapon = 11, NextTier = 12,
                     Develop = 13;
inline constexpr int DetailForArmour = 14, HeadSlot = 15;
inline constexpr int DetailForLevel = 16, LevelMenu = 17, MaxExperience = 18, ApplyExperience = 19;
inline constexpr int DetailForSkill = 20, SkillMenu = 21, SkillTab = 22, SkillEntry = 23, UpgradeSkill = 24,
                     UpgradeSkillAgain = 25;
}  // namespace Pointer

// Shows the pointer when one of these guide missions' tasks is due, and tells whether it did.
bool PointIfDue(std::initializer_list<int> guideMissions, int indexGuide, Ref<Node> target);

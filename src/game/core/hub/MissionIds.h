// The hub's missions that code refers to. A mission is addressed by its group and its index in that group.
#pragma once

#include "base/List.h"

namespace MissionGroup {
inline constexpr int Guide = 0, Daily = 1, Achievement = 2, Recruit = 3, Special = 4, HardGuide = 5;
inline constexpr int Count = 6;
}  // namespace MissionGroup

// A stored mission value modulo Count. The quotient is how often a repeating mission was claimed.
namespace MissionState {
inline constexpr int Running = 0, Complete = 1, Claimed = 2;
inline constexpr int Count = 3;
}  // namespace MissionState

// The tutorial's guide missions, each named for what claiming it teaches or opens.
namespace GuideMission {
inline constexpr int Briefing = 0;
inline constexpr int FirstRankUp = 1;
inline constexpr int SecondRankUp = 2;
inline constexpr int Weapon = 3;
inline constexpr int Armour = 4;
inline constexpr int Level = 5;
inline constexpr int Skill = 6;
inline constexpr int Simulation = 7;
inline constexpr int Tower = 8;
inline constexpr int Shop = 9;
inline constexpr int TutorialEnd = 10;
inline constexpr int TimeSale = 12;
// The tasks that begin a new chapter, and the last of the tutorial. Each opens something in the battle menu.
inline const List<int> ChapterOpeners{TutorialEnd, 13, 16, 19, 23, 26};
}  // namespace GuideMission

// What the tutorial has the player reach with the first agent: a level, and a level of one perk of the second skill.
namespace Tutorial {
inline constexpr int AgentLevel = 10;
inline constexpr int SkillRank = 2, SkillLevel = 5;
}  // namespace Tutorial

namespace DailyMission {
inline constexpr int Training = 0;
inline constexpr int Event = 1;
inline constexpr int Defeats = 2;
inline constexpr int Simulation = 3;
inline constexpr int Story = 4;
inline constexpr int DrawAdvert = 5;
inline constexpr int AnyAdvert = 6;
inline constexpr int DailiesDone = 7;
inline constexpr int FirstLoginGift = 8;
inline constexpr int SecondLoginGift = 9;
inline constexpr int FullDays = 10;
inline constexpr int ExtraStage4 = 11;
inline constexpr int ExtraStage9 = 12;
inline constexpr int CatnipRefresh = 13;
inline constexpr int Count = 14;
}  // namespace DailyMission

namespace Achievement {
inline constexpr int AccountLevels = 0;
inline constexpr int AgentLevels = 1;
inline constexpr int FacilityUpgrades = 2;
inline constexpr int CrushBoxClears = 3;
inline constexpr int On100Clears = 4;
inline constexpr int EvadeClears = 5;
inline constexpr int BattlefieldClears = 6;
inline constexpr int On1Clears = 7;
inline constexpr int MegaClears = 8;
inline constexpr int Chapter = 9;
inline constexpr int Defeats = 10;
inline constexpr int TrainingClears = 11;
inline constexpr int EventClears = 12;
inline constexpr int BestCombo = 13;
inline constexpr int Invincible = 14;
inline constexpr int Destructible = 15;
inline constexpr int CrashWall = 16;
inline constexpr int CrashBullet = 17;
inline constexpr int OverKill = 18;
inline constexpr int Critical = 19;
inline constexpr int InstantFatal = 20;
inline constexpr int Fire = 21, Nature = 22, Material = 23, Lightning = 24, Water = 25;
inline constexpr int Counters = 28;
inline constexpr int Skill0 = 29;
inline constexpr int Skill1 = 30;
inline constexpr int AccountExperience = 31;
inline constexpr int Adverts = 32;
inline constexpr int Hits = 33;
inline constexpr int SubMissions = 34;
inline constexpr int LoginDays = 35;
inline constexpr int CreditDraws = 36;
// The number of grades cleared. Add the menu's tab to all but the mega boss's.
inline constexpr int CrushBoxGrade = 37, On100Grade = 42, EvadeGrade = 47, BattlefieldGrade = 48, On1Grade = 49,
                     MegaGrade = 55;
inline constexpr int StoryEvent = 56;  // plus the story mode
inline constexpr int Review = 58;
inline constexpr int AccountLink = 59;
inline constexpr int TowerFloor = 60;
inline constexpr int TowerRuns = 61;
inline constexpr int SimulationRuns = 62;
inline constexpr int ExtraStage4 = 63;
inline constexpr int ExtraStage9 = 64;
inline constexpr int WheelClears = 65;
inline constexpr int TrackClears = 66;
inline constexpr int Count = 67;
}  // namespace Achievement

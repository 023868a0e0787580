// Names for the numbers by which records, rows and code refer to the same things.
#pragma once

// A resource index: one of the three currencies or an inventory item.
namespace Item {
inline constexpr int Coin = 10000;
inline constexpr int Credit = 10001;
inline constexpr int PremiumCoin = 10002;
inline constexpr int AgentPiece = 1000;        // plus the agent
inline constexpr int AgentPieceRange = 100;    // the indices from AgentPiece that are kept for agents' pieces
inline constexpr int EquipmentVoucher = 2000;  // plus its rank
inline constexpr int StonesPerElement = 10;    // a stone's index steps this far from one element to the next
inline constexpr int Experience = 20000;
inline constexpr int Energy = 20001;
inline constexpr int DrawKey = 1000000;
inline constexpr int TrainingTicket = 1000001;
inline constexpr int EventTicket = 1000002;
inline constexpr int AgentVoucher = 1000003;
inline constexpr int DataPiece = 1000004;
inline constexpr int Catnip = 1000005;
}  // namespace Item

// An enemy's id: its map's hundred plus its kind, the common kinds from easy to hard and then the map's two bosses.
namespace EnemyId {
inline constexpr int PerMap = 100;
inline constexpr int FirstBoss = 9, SecondBoss = 10;
inline constexpr int Of(int map, int kind) {
    return map * PerMap + kind;
}
}  // namespace EnemyId

namespace Agent {
inline constexpr int NIX = 0, TED = 1, ARI = 2, XIS = 3, RINA = 4, SELIN = 5, EVAN = 6, EDWIN = 7;
inline constexpr int Count = 8;
}  // namespace Agent

// Each element beats the next, and water beats fire.
namespace Element {
inline constexpr int None = -1;
inline constexpr int Fire = 8, Nature = 9, Material = 10, Lightning = 11, Water = 12;
inline constexpr int Count = 5;
}  // namespace Element

namespace EquipSlot {
inline constexpr int Weapon = 0, Head = 1, Body = 2, Arms = 3, Legs = 4;
inline constexpr int Count = 5;
}  // namespace EquipSlot

// The stored status of a piece of equipment. Each upgrade adds one to Developed.
namespace EquipStatus {
inline constexpr int Unseen = -1, Locked = 0, Developable = 1, Developed = 2;
}  // namespace EquipStatus

// An agent's five skills.
enum class SkillLine { Attack, Evade, Skill0, Skill1, Element };
inline constexpr int SkillLineCount = 5;
inline constexpr int MaxSkillLevel = 10;

// The rank from which an agent, or a fighter of that rank, may use each skill, and counter with its evade.
namespace UnlockRank {
inline constexpr int Skill0 = 1, Skill1 = 2, Counter = 1;
}  // namespace UnlockRank

namespace Story {
inline constexpr int NormalMode = 0, HardMode = 1;
inline constexpr int StagesPerChapter = 10;
inline constexpr int LastStage = StagesPerChapter - 1;
inline constexpr int ExtraChapter = 1000;
inline constexpr int SubMissionCount = 3;
}  // namespace Story

namespace SceneIndex {
inline constexpr int Intro = 0, Hub = 1, Loading = 2, Stage = 3;
}  // namespace SceneIndex

// Positions in DBHelper's SFXList.
namespace Sfx {
inline constexpr int Tap = 0;
inline constexpr int Back = 1;
inline constexpr int RankUp = 2;
inline constexpr int Toast = 3;
inline constexpr int FirstTwinkle = 3, LastTwinkle = 6;
inline constexpr int Coin = 7;
inline constexpr int PropBreak = 8;
inline constexpr int Reward = 9;
inline constexpr int Refusal = 10;
inline constexpr int Notice = 11;
inline constexpr int PopUp = 12;
inline constexpr int BossDown = 13;
inline constexpr int FullCharge = 14;
inline constexpr int CriticalHit = 15;
inline constexpr int BlockedHit = 16;
inline constexpr int DoorOpen = 17;
inline constexpr int Purchase = 18;
inline constexpr int LevelUp = 19;
inline constexpr int DoorShut = 20;
}  // namespace Sfx

// Positions in DBHelper's BGMList.
namespace Bgm {
inline constexpr int Intro = 0, Hub = 1, Loading = 2;
inline constexpr int FirstMap = 3, LastMap = 8;
}  // namespace Bgm

// Types for VibrateManager.
namespace Vibration {
inline constexpr int Light = 4, Strong = 5;
}  // namespace Vibration

// Positions in DBHelper's chartShopList.
namespace ShopTab {
inline constexpr int Codex = 0, Credit = 1, Coin = 2, Daily = 3, Event = 4, Package = 5, DataPiece = 6, Catnip = 7;
inline constexpr int Count = 8;
}  // namespace ShopTab

// What an advert is watched for.
namespace AdKind {
inline constexpr int Credits = 0, RunCoins = 1, DrawKey = 2, CatnipRefresh = 3;
}  // namespace AdKind

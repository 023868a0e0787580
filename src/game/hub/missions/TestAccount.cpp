/*
 * Fills an account for testing by writing the best values straight into the rows that DBHelper
 * holds. GetAll grants the items and riches, runs the other commands except LevelDownAllCats,
 * saves table by table group and then loads the hub. The commands for agents share ForEachAgent,
 * which hands the same change to each agent in turn. They set fixed targets and don't look at what
 * the account already has.
 */
#include "game/hub/missions/TestAccount.h"

#include "engine/scene/Scene.h"
#include "game/combat/actor/EquipmentControl.h"
#include "game/combat/player/Player.h"
#include "game/data/facade/DBHelper.h"
#include "game/run/GameManager.h"

REGISTER_CLASS(TestAccount);

namespace {

constexpr int BestTier = 2;
constexpr int ClearedGrades = 15;
constexpr int EachItem = 10000, Consumables = 100000;
constexpr KVPair Riches[] = {{Item::Coin, 10000000},
                             {Item::Credit, 2000000},
                             {Item::PremiumCoin, 2000000},
                             {Item::Energy, Consumables},
                             {Item::TrainingTicket, Consumables},
                             {Item::EventTicket, Consumables}};

// A batch holds five tables at most and goes out in a save of its own. A table that a command here
// starts to change has to stand in one of them, or GetAll won't save it.
const Tables Transactions[] = {{"AGENT", "AGENT0_EQUIP", "AGENT1_EQUIP", "AGENT2_EQUIP", "AGENT3_EQUIP"},
                               {"AGENT4_EQUIP", "AGENT5_EQUIP", "AGENT0_INFO", "AGENT1_INFO", "AGENT2_INFO"},
                               {"AGENT3_INFO", "AGENT4_INFO", "AGENT5_INFO", "USER", "MONEY"},
                               {"SC", "INVEN", "MISSION0", "MISSION2", "STAGE"},
                               {"AGENT6_EQUIP", "AGENT6_INFO", "AGENT7_EQUIP", "AGENT7_INFO"}};

// Agents are numbered from 0 without gaps, so Agent::Count is the only bound.
void ForEachAgent(const std::function<void(DBHelper&, int agent)>& change) {
    for (int agent = 0; agent < Agent::Count; ++agent) change(*SDB::dbHelper, agent);
}

}  // namespace

void TestAccount::Describe(Schema<TestAccount>& schema) {
    using T = TestAccount;
    schema.Operation("GetAll", &T::GetAll)
        .Operation("UnlockAllCats", &T::UnlockAllCats)
        .Operation("LevelUpAllCats", &T::LevelUpAllCats)
        .Operation("LevelDownAllCats", &T::LevelDownAllCats)
        .Operation("RankUpAllCats", &T::RankUpAllCats)
        .Operation("SkillMaxAllCats", &T::SkillMaxAllCats)
        .Operation("EquipMaxAllCats", &T::EquipMaxAllCats)
        .Operation("ClearGuide", &T::ClearGuide);
}

Task<> TestAccount::GetAll() {
    DBHelper& db = *SDB::dbHelper;
    for (const SO_Resources* resource : db.soResources)
        if (resource->type >= 0) db.UpdateItemQty(resource->index, EachItem, false);
    // The false is the flag with which UIMISSION::Claim grants rewards silently.
    for (const auto& [index, quantity] : Riches) db.UpdateResource(index, quantity, false);
    db.UpdateAccountEnergy(Consumables);
    db.UpdateSCLV(SDB::maxSCLV - 1);
    LevelUpAllCats();
    UnlockAllCats();
    RankUpAllCats();
    SkillMaxAllCats();
    EquipMaxAllCats();
    ClearGuide();
    // The saves run one after another, and the hub is loaded once the last has returned.
    for (const Tables& tables : Transactions) co_await db.SaveOrReport(tables);
    Scene::Load(SceneIndex::Hub);
}

void TestAccount::UnlockAllCats() {
    ForEachAgent([](DBHelper& db, int agent) { db.SetAgentUnlock(agent); });
}

// Passes the level itself and not a step, so a second call asks for the same level again.
void TestAccount::LevelUpAllCats() {
    ForEachAgent([](DBHelper& db, int agent) { db.SetTestAgentLV(agent, SDB::maxAgentLV); });
}

void TestAccount::LevelDownAllCats() {
    ForEachAgent([](DBHelper& db, int agent) { db.SetTestAgentLV(agent, 1); });
}

void TestAccount::RankUpAllCats() {
    ForEachAgent([](DBHelper& db, int agent) { db.SetAgentRANK(agent, SDB::maxRANK); });
}

void TestAccount::SkillMaxAllCats() {
    static const List<List<int>> perkRanks{{0, 2, 4}, {1, 3}, {1, 2, 4}, {2, 3, 4}, {0, 1, 3, 4}};  // by SkillLine
    ForEachAgent([](DBHelper& db, int agent) {
        for (int line = 0; line < SkillLineCount; ++line)
            for (const int rank : perkRanks[line]) db.TestSetTargetSkillLV(agent, line, rank, MaxSkillLevel);
    });
}

// Tiers 0 to 2 get the statuses Developed + 1 to Developed + 3, and then the best one is put on.
// Needs a current player.
void TestAccount::EquipMaxAllCats() {
    for (int slot = 0; slot < EquipSlot::Count; ++slot) {
        ForEachAgent([slot](DBHelper& db, int agent) {
            for (int tier = 0; tier <= BestTier; ++tier)
                db.TestSetTargetEquipmentStatus(agent, DBHelper::MakeEquipmentKey(agent, slot, tier),
                                                EquipStatus::Developed + 1 + tier);
            db.TestSetTargetEquippedKey(agent, slot, BestTier);
        });
        // Comes after the rows of the slot are written for all agents, once for each slot.
        SDB::GM->currentPlayer->EC->TestEquipWithSlot(slot);
    }
}

void TestAccount::ClearGuide() {
    DBHelper& db = *SDB::dbHelper;
    db.SetMissionStatus(MissionGroup::Guide, DBHelper::GetMissionKey(GuideMission::Briefing), MissionState::Claimed);
    // Both ends are included, so the grades between these two indices must stay consecutive.
    for (int grades = Achievement::CrushBoxGrade; grades <= Achievement::MegaGrade; ++grades) {
        db.SetMissionStatus(MissionGroup::Achievement, DBHelper::GetMissionKey(grades), MissionState::Claimed);
        db.SetMissionQty(MissionGroup::Achievement, grades, ClearedGrades);
    }
    // Each story mode is paired with the mission group that its guide pointer counts in.
    for (const auto [mode, group] :
         {std::pair{Story::NormalMode, MissionGroup::Guide}, {Story::HardMode, MissionGroup::HardGuide}}) {
        for (int chapter = 0; chapter <= SDB::maxChapter; ++chapter) db.SetLastStage(chapter, Story::LastStage, mode);
        db.SetLastChapter(SDB::maxChapter, mode);
        // Points at the last mission of the group: with 40 missions the pointer is 39.
        db.SetNewGuideIndex(mode, db.listDicMission[group].Count() - 1);
    }
}

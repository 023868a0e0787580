// The rules of the wallet, the inventory, levels, missions and the story.
#include "game/support/SignedInTest.h"

using Progress = SignedInTest;

TEST_F(Progress, NoBalanceFallsBelowNothing) {
    for (const int index : {Item::Coin, Item::Credit, Item::PremiumCoin, Item::Experience}) {
        EXPECT_TRUE(DB().UpdateResource(index, 5));
        EXPECT_FALSE(DB().UpdateResource(index, -6));
        // Taking exactly 5 succeeds only if the refused -6 left the balance untouched.
        EXPECT_TRUE(DB().UpdateResource(index, -5));
    }
}

// An item keeps its place when more of it is gained and leaves the list when its stock reaches 0.
// An empty list is stored as -1, which GetInvenIndexList gives back as an empty text.
TEST_F(Progress, TheInventoryListsWhatIsInStockInOrderOfGain) {
    const struct {
        int index, delta;
        const char* list;
    } steps[] = {
        {1000, 2, "1000"}, {20000, 1, "1000,20000"}, {1000, 1, "1000,20000"}, {1000, -3, "20000"}, {20000, -1, "-1"}};
    for (const auto& [index, delta, list] : steps) {
        DB().UpdateItemQty(index, delta, false);
        EXPECT_EQ(DB().LoadDB(Table::INVEN, "INDEXLIST", ""), list);
    }
    EXPECT_EQ(DB().GetInvenIndexList(), "");
}

// Each pair holds a level and the experience needed to leave it. The cases lie far apart to cover
// the low, middle and high parts of both curves.
TEST(Experience, FollowsItsCurves) {
    for (const auto& [level, needed] : {std::pair{1, 499}, {10, 4983}, {52, 23884}, {100, 38079}})
        EXPECT_EQ(DBHelper::GetRequireEXP(level), needed);
    for (const auto& [level, needed] : {std::pair{1, 24}, {2, 49}, {100, 2310}, {1000, 4999}})
        EXPECT_EQ(DBHelper::GetRequireAccountEXP(level), needed);
}

TEST_F(Progress, AccountExperienceIsEnergySpent) {
    // Level 1 takes 24 and level 2 takes 49, so 100 leads to level 3 with 27 left over. The
    // achievement counts the two levels gained, not the level reached.
    DB().AccountLevelUp(100);
    EXPECT_EQ(
        (List<int>{DB().GetAccountLV(), DB().GetAccountEXP(), DB().GetAccountEnergy(), DB().GetAccountMaxEnergy()}),
        (List<int>{3, 27, 0, 55}));
    EXPECT_EQ(DB().GetMissionQty(MissionGroup::Achievement, Achievement::AccountLevels), 2);
}

TEST_F(Progress, AnAgentStopsAtTheHighestLevel) {
    // Level 1 takes 499 and leaves 1001, of which level 2 takes 999, so the agent stands at level
    // 3 with 2.
    DB().SelectedAgentLevelUp(1500);
    EXPECT_EQ(DB().GetSelectedAgentLV(), 3);
    EXPECT_EQ(DB().GetSelectedAgentEXP(), 2);
    // Far more than all levels need. The surplus must neither pass the highest level nor count in
    // the achievement, which holds one less than that level because the agent began at 1.
    DB().SelectedAgentLevelUp(50'000'000);
    EXPECT_EQ(DB().GetSelectedAgentLV(), SDB::maxAgentLV);
    EXPECT_EQ(DB().GetMissionQty(MissionGroup::Achievement, Achievement::AgentLevels), SDB::maxAgentLV - 1);
}

TEST_F(Progress, TrialsAndTeamModesDecideTheAgentInPlay) {
    const StageInfo trial{
        .isTrialAgent = true, .trialAgentIndex = Agent::RINA, .trialAgentRANK = 3, .trialAgentLV = 40};
    // While a trial stage is set, its agent, rank and level replace the player's own in every
    // getter.
    SDB::SetStageInfo(StageGroup::STORY, StageType::TRIAL, trial);
    EXPECT_EQ((List<int>{DB().GetSelectedAgentIndex(), DB().GetSelectedAgentRANK(), DB().GetSelectedAgentLV()}),
              (List<int>{Agent::RINA, 3, 40}));

    DB().LoadStageInfo("CW", 3, 0);
    SDB::SavedIndexWheel = 1;
    // The team is saved under the map index that belongs to place 1, not under the place itself,
    // so the place has to be translated first.
    DB().PPSaveTeamWheelAgent(DB().GetTeamWheelMapIndex(1), Agent::EVAN);
    EXPECT_EQ(DB().GetSelectedAgentIndex(), Agent::EVAN);
    // Loading the initial stage ends the team mode, and the player's own agent is back in play.
    DB().LoadInitStageInfo();
    EXPECT_EQ(DB().GetSelectedAgentIndex(), Agent::NIX);
}

TEST_F(Progress, MarksLightOnlyForAStepThatCanBePaid) {
    // Pays in the price of one step, so that the mark checked next depends on that step alone.
    const auto grant = [](const List<ResourcesData>& price) {
        for (const ResourcesData& cost : price) DB().UpdateResource(cost.index, cost.GetQty());
    };
    EXPECT_FALSE(DB().CheckIsAgentEquip(Agent::NIX));
    grant(DB().dicEquipment[0]->ResourcesUp0);
    EXPECT_TRUE(DB().CheckEquip(Agent::NIX, EquipSlot::Weapon));
    // Past Developed, piece 0 has nothing left to pay for, so the weapon mark goes out. It lights
    // again only through piece 1, as the two target checks show.
    DB().SetEquipmentStatus(0, EquipStatus::Developed + 1);
    EXPECT_FALSE(DB().CheckEquip(Agent::NIX, EquipSlot::Weapon));
    grant(DB().dicEquipment[1]->ResourcesDev);
    EXPECT_TRUE(DB().CheckEquip(Agent::NIX, EquipSlot::Weapon));
    EXPECT_FALSE(DB().CheckTargetEquip(Agent::NIX, EquipSlot::Weapon, 0));
    EXPECT_TRUE(DB().CheckTargetEquip(Agent::NIX, EquipSlot::Weapon, 1));

    // What was granted for the equipment does not pay for a rank, so this mark needs its own
    // price.
    EXPECT_FALSE(DB().CheckIsAgentRankup(Agent::TED));
    grant(DB().dicPlayableInfo[Agent::TED]->characterOriginalData.resourcesDatas);
    EXPECT_TRUE(DB().CheckIsAgentRankup(Agent::TED));
}

TEST(Missions, ARepeatingOneAsksForMoreWithEachClaim) {
    // With a quantity of 10 the targets are 1, 10 and 20. The same multiples of 1 would give 1, 1
    // and 2, asking for nothing new after the first claim, so a quantity of 1 counts 1, 2, 3.
    for (const auto& [qty, targets] : {std::pair{10, List<int>{1, 10, 20}}, {1, {1, 2, 3}}}) {
        const Mission mission{.missionType = MissionType::REPEAT, .MissionQty = qty};
        EXPECT_EQ((List<int>{mission.Target(0), mission.Target(3), mission.Target(7)}), targets);
    }
}

TEST_F(Progress, AMissionCompletesOnceAndGoesOnCounting) {
    // Defeats adds up, 5 + 3 = 8, while BestCombo keeps the higher value, 5. Only the call that
    // completes the mission returns true, though later ones still change the quantity.
    for (const auto& [index, total] : {std::pair{Achievement::Defeats, 8}, {Achievement::BestCombo, 5}}) {
        EXPECT_TRUE(DB().SetStackMissionCompleted(MissionGroup::Achievement, index, 5));
        EXPECT_FALSE(DB().SetStackMissionCompleted(MissionGroup::Achievement, index, 3));
        EXPECT_EQ(DB().GetMissionQty(MissionGroup::Achievement, index), total);
        EXPECT_EQ(DB().GetMissionStatus(MissionGroup::Achievement, index), MissionState::Complete);
    }
}

TEST_F(Progress, EnoughDailiesMakeAFullDayThatTheResetKeeps) {
    // 1000 is meant to be more than any daily asks for, so each mission in the range completes.
    for (int daily = DailyMission::Training; daily <= DailyMission::AnyAdvert; ++daily)
        DB().SetDailyMissionCompleted(MissionGroup::Daily, daily, 1000);
    // The reset clears the count of finished dailies but keeps the full day they earned. The login
    // gift is complete again straight away.
    DB().ResetDailyMission();
    EXPECT_EQ(DB().GetMissionQty(MissionGroup::Daily, DailyMission::FullDays), 1);
    EXPECT_EQ(DB().GetMissionQty(MissionGroup::Daily, DailyMission::DailiesDone), 0);
    EXPECT_EQ(DB().GetMissionStatus(MissionGroup::Daily, DailyMission::FirstLoginGift), MissionState::Complete);
}

TEST_F(Progress, TheGuideFollowsTheStory) {
    const auto stateOf = [](int index) { return DB().GetMissionStatus(MissionGroup::Guide, index); };
    DB().SetMissionStatus(MissionGroup::Guide, "M0", MissionState::Claimed);
    DB().SetLastStage(0, 1, Story::NormalMode);
    DB().SetMissionStatus(MissionGroup::Guide, "M1", 1);
    // No call names mission 2, yet it comes out Complete, and as the first one not yet claimed it
    // is the current guide mission.
    EXPECT_EQ((List<int>{stateOf(1), stateOf(2), stateOf(3)}),
              (List<int>{MissionState::Claimed, MissionState::Complete, MissionState::Running}));
    EXPECT_EQ(DB().FindCurrentGuideIndex(MissionGroup::Guide), 2);
    EXPECT_TRUE(DB().CheckGuideMissionStatus(GuideMission::FirstRankUp));
    DB().RankUpSelectedAgent();
    EXPECT_FALSE(DB().CheckGuideMissionStatus(GuideMission::FirstRankUp));

    for (const int chapter : {0, Story::ExtraChapter}) DB().SetLastStage(chapter, Story::LastStage, Story::NormalMode);
    // Reporting stage 3 after the last stage must not lower the record, so the index below stays
    // at 9. A mode without any clear gives -1.
    DB().SetLastStage(0, 3, Story::NormalMode);
    EXPECT_EQ(DB().GetLastStoryClearIndex(Story::NormalMode), 9);
    EXPECT_EQ(DB().GetLastStoryClearIndex(Story::HardMode), -1);
}

// Each bit is one sub-mission. 0b101 after 0b001 adds just the third bit, and sending it again
// adds nothing and returns true. The total is 2 and not the 5 bits that were sent.
TEST_F(Progress, SubMissionsAreCountedOnce) {
    EXPECT_FALSE(DB().SetSubMission(2, 3, 0, 0b001));
    EXPECT_FALSE(DB().SetSubMission(2, 3, 0, 0b101));
    EXPECT_TRUE(DB().SetSubMission(2, 3, 0, 0b101));
    EXPECT_EQ(DB().GetTotalSubMission(0), 2);
}

TEST_F(Progress, AClearedGradeOpensTheNextOfItsTab) {
    const struct {
        const char* key;
        int tab, achievement;
    } cases[] = {{"CRUSHBOX", 2, 39}, {"ON100", 4, 46}, {"ON1", 5, 54}, {"MEGA", 3, 55}};
    for (const auto& [key, tab, achievement] : cases) {
        DB().LoadStageInfo(key, tab, 1);
        // The check works on the stage loaded last, so the two calls must stay in this order
        // within each case.
        Await(DB().CheckClearMission());
    }
    // One restart after all the cases also shows that no save undid the one before it.
    Restart();
    for (const auto& [key, tab, achievement] : cases)
        EXPECT_EQ(DB().GetMissionQty(MissionGroup::Achievement, achievement), 2) << key;
}

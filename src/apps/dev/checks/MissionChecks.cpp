// The missions, and that the tutorial pays for what it asks.
#include "apps/dev/Registry.h"
#include "apps/dev/checks/RecordAudit.h"
#include "game/shop/agents/Pop_EXP.h"

namespace {

// One entry for each group, in the order of the group numbers. These are lower limits, so 0 lets a
// group be empty, and the last group needs an entry for each chapter from 0 to maxChapter.
constexpr int LeastMissions[MissionGroup::Count] = {27, DailyMission::Count, Achievement::Count, 2,
                                                    0,  SDB::maxChapter + 1};
constexpr int DailiesThatCount = 10;

using Amounts = std::map<int, int>;

// These are booked with a best value, which must not be added up.
bool KeepsTheBest(int index) {
    using namespace Achievement;
    // Listed one by one where the indexes are scattered, and as a range for the grades, both ends
    // included.
    return List<int>{Chapter, BestCombo, SubMissions, Review, TowerFloor}.Contains(index) ||
           (index >= CrushBoxGrade && index <= MegaGrade);
}

// These are stepped, which would overwrite the count of a repeating mission's claims.
bool IsStepped(int group, int index) {
    using namespace Achievement;
    // The group must be tested first, since an index has a meaning only within its group.
    if (group == MissionGroup::Daily)
        return index == DailyMission::FirstLoginGift || index == DailyMission::SecondLoginGift;
    if (group == MissionGroup::Achievement)
        return List<int>{StoryEvent, StoryEvent + 1, AccountLink, ExtraStage4, ExtraStage9}.Contains(index);
    return group == MissionGroup::Recruit && index <= 1;
}

// Serves both guide groups, whose missions form a chain: each one names its predecessor as its
// parent, and the stages to clear must rise along it.
void CheckGuideMission(const RecordAudit& audit, const DBHelper& db, const Mission& mission) {
    // The group is compared too, so a mission with the briefing's index in the hard guide is still
    // held to STORYCLEAR.
    const bool isBriefing = mission.group == MissionGroup::Guide && mission.index == GuideMission::Briefing;
    audit.Require(mission.missionType == (isBriefing ? MissionType::ONCE : MissionType::STORYCLEAR),
                  "the briefing must be ONCE, and every other guide mission STORYCLEAR");
    audit.Require(db.GuideRewardIcon.HasIndex(mission.IndexRewardIcon), "its reward icon is not in the list");
    audit.Require(!SDB::GetLang(fmt::format("GUIDE{}_{}", mission.group, mission.index)).empty(),
                  "its reward needs a name");
    // Works both ways: mission 0 must have no parent, and every later one must have one.
    audit.Require(mission.hasParent == (mission.index > 0), "only the first of the chain has no parent");
    // The first mission has no predecessor, and index - 1 would be -1 below.
    if (mission.index == 0) return;
    const Mission& previous = db.GetMission(mission.group, mission.index - 1);
    audit.Require(mission.indexParent == previous.index, "its parent must be the one before it");
    // A predecessor that is not a STORYCLEAR, such as the briefing, sets no lower limit for the
    // stage.
    audit.Require(previous.missionType != MissionType::STORYCLEAR || mission.indexStory > previous.indexStory,
                  "its stage must come after that of the one before it");
}

// The place and the rewards are checked for every group; after that the guide groups go their own
// way.
void CheckMission(const DBHelper& db, int group, int index) {
    const RecordAudit audit(fmt::format("mission {} of group {}", index, group));
    const Mission& mission = db.GetMission(group, index);
    // The rules below are chosen by group and index, so a record in the wrong place would only
    // bring misleading errors.
    if (!audit.Require(mission.index == index && mission.group == group, "its index and group must be its place"))
        return;
    audit.Require(mission.MissionQty >= 1 && !mission.RewardList.empty(), "it needs a quantity and a reward");
    for (const KVPair& reward : mission.RewardList) audit.RequireGoods(reward.key);
    // Leaves before the rule of a single reward, which does not hold for guide missions.
    if (group == MissionGroup::Guide || group == MissionGroup::HardGuide) return CheckGuideMission(audit, db, mission);

    audit.Require(mission.RewardList.Count() == 1, "its row shows and pays only one reward");
    if (IsStepped(group, index))
        audit.Require(mission.missionType != MissionType::REPEAT, "it cannot repeat");
    else if (group == MissionGroup::Daily || group == MissionGroup::Achievement)
        audit.Require(mission.isStack != (group == MissionGroup::Achievement && KeepsTheBest(index)),
                      "a sum must stack, and a best value must not");
}

void CheckMissions(Playthrough&) {
    const DBHelper& db = RecordAudit::Registry();
    const RecordAudit all("missions");
    for (int group = 0; group < MissionGroup::Count; ++group) {
        all.Require(db.listDicMission[group].Count() >= LeastMissions[group],
                    fmt::format("group {} lacks missions that code names", group));
        // Takes the count as the end of the indexes, so a group must be numbered from 0 without
        // gaps.
        for (int index = 0; index < db.listDicMission[group].Count(); ++index) CheckMission(db, group, index);
    }
    all.Require(db.GetMission(MissionGroup::Daily, DailyMission::DailiesDone).MissionQty <= DailiesThatCount,
                "the daily goal asks for more missions than count for it");
    all.Require(db.GetMission(MissionGroup::Achievement, Achievement::Review).missionType == MissionType::REPEAT,
                "the review must repeat, or its mark never clears");
}

// Adds up qty_Max by resource. Two prices of 5 and 3 in the same resource, taken twice, come to
// 16.
Amounts Sum(const List<List<ResourcesData>>& prices, int times = 1) {
    Amounts total;
    for (const List<ResourcesData>& price : prices)
        for (const ResourcesData& cost : price) total[cost.index] += cost.qty_Max * times;
    return total;
}

// What the first agent has earned by the time a guide mission is claimed: one clear of every story stage up to its own.
int ExperienceOfFirstClears(const DBHelper& db, const Mission& mission) {
    int experience = 0;
    // Includes the mission's own stage, as the mission is claimed only after that is cleared.
    for (int place = 0; place <= mission.indexStory; ++place) {
        // A place counts stages across chapters: the quotient is the chapter and the remainder the
        // stage, both from 0.
        const SO_StageInfo& stage = *db.dicStoryInfo[DBHelper::MakeStoryLoadKey(place / Story::StagesPerChapter,
                                                                                place % Story::StagesPerChapter)];
        const StageInfo& normal = stage.stageInfoList[Story::NormalMode];
        // A stage played with a trial agent is left out of what the first agent earns.
        if (!normal.isTrialAgent) experience += normal.rewardEXP;
    }
    return experience;
}

// Starts with what is already earned as a negative sum, then adds the need of each level passed.
// Level 5 takes the needs of levels 1 to 4, since the last one is not left.
int ExperienceItemsFor(int level, int earned) {
    int experience = -earned;
    for (int from = 1; from < level; ++from) experience += DBHelper::GetRequireEXP(from);
    // Rounds up to whole items: if 250 were lacking and an item gave 100, it would take 3. If more
    // was earned than needed, the result is 0.
    return std::max(0, (experience + Pop_EXP::ExperiencePerItem - 1) / Pop_EXP::ExperiencePerItem);
}

// A pointer comes back until its task is done, so a reward that falls short would trap the player.
void CheckTutorial(Playthrough&) {
    const DBHelper& db = RecordAudit::Registry();
    const auto piece = [&](int slot, int tier) {
        return db.dicEquipment[DBHelper::MakeEquipmentKey(Agent::NIX, slot, tier)];
    };
    const List<CharacterData>& ranks = db.dicPlayableInfo[Agent::NIX]->characterDataList;
    const SO_Skill& skill = *db.listDicSkill[DBHelper::MakeSkillKey(Agent::NIX, static_cast<int>(SkillLine::Skill1))];
    constexpr int PricesToLevelFive = 4 + 3;
    // Pairs each guide mission with the cost of the task that its reward must cover. A new task
    // that has to be paid for needs its entry here, or nothing checks its reward.
    const std::pair<int, Amounts> tasks[] = {
        {GuideMission::FirstRankUp, Sum({ranks[0].resourcesDatas})},
        {GuideMission::SecondRankUp, Sum({ranks[1].resourcesDatas})},
        {GuideMission::Weapon,
         Sum({piece(EquipSlot::Weapon, 0)->ResourcesUp0, piece(EquipSlot::Weapon, 1)->ResourcesDev})},
        {GuideMission::Armour, Sum({piece(EquipSlot::Head, 0)->ResourcesUp0})},
        {GuideMission::Level,
         {{Item::Experience,
           ExperienceItemsFor(Tutorial::AgentLevel,
                              ExperienceOfFirstClears(db, db.GetMission(MissionGroup::Guide, GuideMission::Level)))}}},
        {GuideMission::Skill, Sum({skill.resourcesDatas}, PricesToLevelFive)},
        {GuideMission::Tower, {{Item::TrainingTicket, 2}}},
        {GuideMission::Shop, {{Item::TrainingTicket, 1}}},
    };
    // Copies each entry, because the reward is taken off the amounts owed.
    for (auto [guide, owed] : tasks) {
        // Owing 30 with a reward of 25 leaves 5, which is reported; a reward of 40 leaves -10 and
        // passes. A reward in a resource that is not owed starts from 0 and goes below it, so it
        // passes too.
        for (const KVPair& reward : db.GetMission(MissionGroup::Guide, guide).RewardList)
            owed[reward.key] -= reward.value;
        for (const auto& [index, qty] : owed)
            RecordAudit(fmt::format("guide mission {}", guide))
                .Require(qty <= 0, fmt::format("its reward is {} of resource {} short of its task", qty, index));
    }
    // The task for the weapon counts one upgrade and the next tier's price, which is enough only
    // while the first weapon has a single grade.
    RecordAudit("tutorial")
        .Require(piece(EquipSlot::Weapon, 0)->indexMaxGrade == 1 && piece(EquipSlot::Weapon, 1)->indexMinRank <= 2,
                 "one upgrade at rank 2 must open the first agent's next weapon");
}

const Check missions("records.missions", "Every mission's place, kind and rewards.", CheckMissions);
const Check tutorial("records.tutorial", "Each tutorial reward pays for the task that follows it.", CheckTutorial);

}  // namespace

/*
 * Turns a stage and a loadout into a running fight. StartStage first writes the agent's rank,
 * level, equipment and skills into the account, then tops up what entering costs, and last loads
 * the scene and waits for its new GameManager. Both account steps wait for their save, so the
 * stage is entered only after them. Loadouts can be derived from a level through the step tables,
 * which gives an agent as strong as a stage intends. All of it works on the state shared through
 * SDB.
 */
#include "apps/dev/run/Stages.h"

#include "apps/dev/Script.h"
#include "engine/scene/Scene.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/run/GameManager.h"
#include "game/run/RunCost.h"
#include "game/run/arena/MapGenerator.h"

namespace {

// The levels at which the story expects each rank, and each tier of equipment.
constexpr int RankLevels[] = {0, 2, 3, 39, 67};
// The last entry only closes the last tier: Equip reads the entry after its tier, so the tier may
// be 2 at most.
constexpr int TierLevels[] = {0, 6, 45, 100};
constexpr int LevelsPerSkillLevel = 12;
constexpr int PerksPerSkill = 5;
// The tower is open to anyone; this is who should get some way up.
constexpr int TowerLevel = 40;

// Finds the last step that is not above the level. In RankLevels, 39 has 67 as the first greater
// entry, at place 4, which gives rank 3. The table must ascend and start at 0, or a low level
// would give -1.
int StepReached(std::span<const int> levels, int level) {
    return static_cast<int>(std::ranges::upper_bound(levels, level) - levels.begin()) - 1;
}

// Lets the game run on until the save is done, so that the next step does not start while it is
// under way.
void Save(Playthrough& play, const Tables& tables) {
    const Task<std::string> save = SDB::dbHelper->TR_SaveAsync(tables);
    play.WaitFor("the save", [&] { return save.IsDone(); });
}

void Equip(const Loadout& loadout) {
    DBHelper& db = *SDB::dbHelper;
    // Both the level and the rank limit the tier, and the lower one counts.
    const int tier = std::min(StepReached(TierLevels, loadout.level), SDB::ConvertRankToEquipRank(loadout.rank));
    const int span = TierLevels[tier + 1] - TierLevels[tier];
    for (int slot = 0; slot < EquipSlot::Count; ++slot) {
        const int key = DBHelper::MakeEquipmentKey(loadout.agent, slot, tier);
        const int topGrade = db.dicEquipment.At(key)->indexMaxGrade;
        // The grade grows evenly across the tier's span: with a top grade of 10, level 25 in tier
        // 1 gives 10 * 19 / 39 = 4. Multiplying first keeps the whole-number division from
        // yielding 0. The limit matters when the rank holds the tier down and the level has
        // outgrown its span.
        const int grade = std::min(topGrade, topGrade * (loadout.level - TierLevels[tier]) / span);
        db.TestSetTargetEquipmentStatus(loadout.agent, key, EquipStatus::Developed + grade);
        db.TestSetTargetEquippedKey(loadout.agent, slot, tier);
    }
}

// The former GameManager must be gone as well. When the hub is loaded anew from the hub, the scene
// index and SDB::GM would otherwise fit before the load has happened.
void WaitForScene(Playthrough& play, int index, Ref<GameManager> old) {
    play.WaitFor("the scene", [&] { return !old && Scene::CurrentIndex() == index && SDB::GM; });
}

}  // namespace

StageVariant StageVariant::Named(const std::string& key, int index) {
    return {&Records::Named<SO_StageInfo>(key), index};
}

// Gives one entry for each place in a record's stageInfoList, so a record with an empty list adds
// none.
List<StageVariant> StageVariant::All() {
    List<StageVariant> variants;
    for (const SO_StageInfo& record : Records::All<SO_StageInfo>())
        for (int index = 0; index < record.stageInfoList.Count(); ++index) variants.push_back({&record, index});
    return variants;
}

std::string StageVariant::Label() const {
    return fmt::format("{}/{}", record->key, index);
}

// The rank comes from the level as asked for, before that level is cut to the highest an agent can
// have.
Loadout Loadout::AtLevel(int agent, int level) {
    return {agent, StepReached(RankLevels, level), std::min(level, SDB::maxAgentLV)};
}

Loadout Loadout::IntendedFor(const StageVariant& stage, int agent) {
    return AtLevel(agent, stage.record->stageType == StageType::LEGEND ? TowerLevel : stage.Info().LoadEnemyLV);
}

void OpenHub(Playthrough& play) {
    RunLine(play, "start veteran");
}

void Outfit(Playthrough& play, const Loadout& loadout) {
    DBHelper& db = *SDB::dbHelper;
    const int agent = loadout.agent;
    db.SetAgentUnlock(agent);
    db.SetSelectedAgentIndex(agent);
    db.SetAgentRANK(agent, loadout.rank);
    db.SaveDB(Table::AgentInfo(agent), "LV", loadout.level);
    Equip(loadout);
    // Perks open with the rank, so rank 2 covers perks 0 to 2 of each line. Level 30 sets them to
    // 30 / 12 = 2.
    for (int line = 0; line < SkillLineCount; ++line)
        for (int perk = 0; perk < PerksPerSkill && perk <= loadout.rank; ++perk)
            db.TestSetTargetSkillLV(agent, line, perk, loadout.level / LevelsPerSkillLevel);
    for (int map = 0; map < db.dicMap.Count(); ++map) {
        db.PPSaveTeamWheelAgent(map, agent);
        db.PPSaveTeamTrackAgent(map, agent);
    }
    Save(play, {Table::AGENT, Table::AgentInfo(agent), Table::AgentEquip(agent)});
}

void ProvideCost(Playthrough& play, const StageVariant& stage) {
    DBHelper& db = *SDB::dbHelper;
    const auto provide = [&](int item, int qty) {
        // Adds only what is lacking: with 3 needed and 1 held it gives 2, and with 5 held it gives
        // 0, so nothing is ever taken away.
        db.UpdateItemQty(item, std::max(0, qty - db.GetInvenQty(item)), false);
    };
    if (stage.record->stageGroup == StageGroup::TRAINING)
        provide(Item::TrainingTicket, RunCost::TrainingTickets(stage.record->stageType));
    if (stage.record->stageGroup == StageGroup::EVENT) provide(Item::EventTicket, RunCost::EventTickets);
    db.UpdateAccountEnergy(std::max(0, stage.Info().energyCost - db.GetAccountEnergy()));
    Save(play, {Table::USER, Table::INVEN});
}

void EnterStage(Playthrough& play, const StageVariant& stage) {
    DBHelper& db = *SDB::dbHelper;
    // Must be noted before loading, which replaces SDB::GM.
    const Ref<GameManager> old = SDB::GM;
    const bool isStory = stage.record->stageGroup == StageGroup::STORY;
    // Story keys look like 0-3 and the others like ON100_2, so the separator depends on the group.
    const List<std::string> key = Split(stage.record->key, isStory ? '-' : '_');
    if (isStory) {
        db.LoadStoryInfo(ToInt(key[0]), ToInt(key[1]), stage.index);
    } else {
        db.LoadStageInfo(key[0], ToInt(key[1]), stage.index);
        Scene::Load(SceneIndex::Loading);
    }
    // A simulation is played in the hub, which is loaded anew for the agent's sake.
    WaitForScene(play, SDB::LoadSceneIndex, old);
    play.RunFrame();
    if (SDB::LoadSceneIndex == SceneIndex::Hub) SDB::UM->StartCombat();
}

void StartStage(Playthrough& play, const StageVariant& stage, const Loadout& loadout) {
    Outfit(play, loadout);
    ProvideCost(play, stage);
    EnterStage(play, stage);
}

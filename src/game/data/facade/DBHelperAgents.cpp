// Which agent is in play, and each agent's unlock, rank and level.
#include "game/combat/actor/StatsControl.h"
#include "game/combat/player/Player.h"
#include "game/data/facade/DBHelper.h"
#include "game/data/facade/ExperienceCurve.h"
#include "game/run/GameManager.h"

namespace {

// Reads and writes each agent's unlock, rank, level and experience in the save tables, and works
// out which agent those calls mean. On a trial stage the selected agent's index, rank, level and
// experience come from the stage instead of the save. The getters for the selected agent build on
// GetSelectedAgentIndex, so its choice decides whose table is read. IsTrial reads through
// cStageInfo, which must therefore be set before any of them is called.
constexpr ExperienceCurve AgentCurve{.limit = 50000, .slope = 0.01f};

bool IsTrial() {
    return SDB::cStageInfo->isTrialAgent;
}

}  // namespace

// The order matters: a trial stage wins over the stage type, and the saved choice counts only when
// neither the wheel nor the track has its own team agent.
int DBHelper::GetSelectedAgentIndex() {
    if (IsTrial()) return SDB::cStageInfo->trialAgentIndex;
    if (SDB::stageType == StageType::CW) return GetTeamWheelAgent(SDB::SavedIndexWheel);
    if (SDB::stageType == StageType::CT) return GetTeamTrackAgent(SDB::SavedIndexTrack);
    return LoadDBtoInt(Table::AGENT, "SELECTED", "0");
}

// Changes only the saved choice. On a trial, CW or CT stage GetSelectedAgentIndex goes on
// returning that stage's agent.
void DBHelper::SetSelectedAgentIndex(int value) {
    SaveDB(Table::AGENT, "SELECTED", value);
}

Task<std::string> DBHelper::SetSelectedAgentIndexAsync(int value) {
    return SaveColumnOrReport(Table::AGENT, "SELECTED", ToText(value));
}

bool DBHelper::GetAgentUnlock(int agent) {
    return LoadDBtoBool(Table::AGENT, "A" + ToText(agent), "0");
}

void DBHelper::SetAgentUnlock(int agent) {
    SaveDB(Table::AGENT, "A" + ToText(agent), "1");
}

const CharacterData& DBHelper::GetSelectedAgentData() {
    return dicPlayableInfo[GetSelectedAgentIndex()]->characterDataList[GetSelectedAgentRANK()];
}

int DBHelper::GetSelectedAgentRANK() {
    return IsTrial() ? SDB::cStageInfo->trialAgentRANK : GetAgentRANK(GetSelectedAgentIndex());
}

int DBHelper::GetAgentRANK(int agent) {
    return LoadDBtoInt(Table::AgentInfo(agent), "RANK", "0");
}

void DBHelper::SetAgentRANK(int agent, int value) {
    SaveDB(Table::AgentInfo(agent), "RANK", value);
}

void DBHelper::RankUpSelectedAgent() {
    // At maxRANK the same rank is stored again. No resources are checked or spent here.
    SetAgentRANK(GetSelectedAgentIndex(), std::min(GetSelectedAgentRANK() + 1, SDB::maxRANK));
}

std::string DBHelper::GetRANKString(int rank) {
    // Rank 0 gives "F", 7 gives "EX" and 8 gives "EE"; -1 or 9 gives an empty text.
    constexpr std::array letters{"F", "E", "D", "C", "B", "A", "S", "EX", "EE"};
    return rank >= 0 && rank < std::ssize(letters) ? letters[rank] : "";
}

bool DBHelper::CheckIsAgentRankup(int agent) {
    if (!dicPlayableInfo.Contains(agent)) return false;
    const SO_CharacterInfo& info = *dicPlayableInfo[agent];
    // A locked agent is measured against the cost of unlocking it, since it has no rank to raise
    // yet.
    if (!GetAgentUnlock(agent)) return CheckResources(info.characterOriginalData.resourcesDatas);
    const int rank = GetAgentRANK(agent);
    // The entry at the current rank holds the cost of leaving that rank. The limit is tested
    // first, so no cost is looked up at maxRANK.
    return rank < SDB::maxRANK && CheckResources(info.characterDataList[rank].resourcesDatas);
}

int DBHelper::GetSelectedAgentLV() {
    return IsTrial() ? SDB::cStageInfo->trialAgentLV : GetAgentLV(GetSelectedAgentIndex());
}

int DBHelper::GetAgentLV(int agent) {
    return LoadDBtoInt(Table::AgentInfo(agent), "LV", "1");
}

void DBHelper::SetSelectedAgentLV(int value) {
    SaveDB(SelectedInfoTable(), "LV", value);
}

int DBHelper::GetSelectedAgentEXP() {
    return IsTrial() ? 0 : LoadDBtoInt(SelectedInfoTable(), "EXP", "0");
}

void DBHelper::SetSelectedAgentEXP(int value) {
    SaveDB(SelectedInfoTable(), "EXP", value);
}

int DBHelper::GetRequireEXP(int level) {
    return AgentCurve.Required(level);
}

void DBHelper::SelectedAgentLevelUp(int deltaEXP) {
    const int oldLevel = GetSelectedAgentLV();
    if (oldLevel >= SDB::maxAgentLV) return;
    int experience = GetSelectedAgentEXP() + deltaEXP;
    // Each level's cost is taken off before the level rises. If levels 3 and 4 cost 100 and 120,
    // an agent at level 3 with 250 experience reaches level 5 with 30 left over.
    int level = oldLevel;
    while (level < SDB::maxAgentLV && experience >= GetRequireEXP(level)) experience -= GetRequireEXP(level++);

    SetStackMissionCompleted(MissionGroup::Achievement, Achievement::AgentLevels, level - oldLevel);
    SetSelectedAgentLV(level);
    // Experience left over at the top level is dropped.
    SetSelectedAgentEXP(level < SDB::maxAgentLV ? experience : 0);
    if (SDB::GM && SDB::GM->currentPlayer) SDB::GM->currentPlayer->SC->InitCharacterStats();
}

Picture DBHelper::GetStatsIcon(const std::string& stat, const std::string& group) const {
    // Each stat owns two neighbouring icons, the "BUFF" one first: "CRI" is at position 3, so it
    // uses 6 for "BUFF" and 7 for any other group.
    const int position = List<std::string>{"ATK", "DEF", "VITAL", "CRI", "ASPEED", "MSPEED"}.IndexOf(stat);
    return position < 0 ? Picture() : StatsList[2 * position + (group == "BUFF" ? 0 : 1)];
}

void DBHelper::SetTestAgentLV(int agent, int value) {
    SaveDB(Table::AgentInfo(agent), "LV", value);
    if (!SDB::GM) return;
    // Every agent model is set up again, not only the changed agent's, and hidden ones are
    // included. Models without a StatsControl are skipped.
    for (const auto& [index, model] : SDB::GM->dicAgentPrefab)
        if (const Ref<StatsControl> stats = model->GetInChildren<StatsControl>(Hidden::Include))
            stats->InitCharacterStats();
}

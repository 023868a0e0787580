// Which ranking a run's score belongs to, when it is sent, and the week's records of the team modes.

#include "base/Format.h"
#include "game/core/Platform.h"
#include "game/core/hub/SDB.h"
#include "game/data/facade/DBHelper.h"
#include "game/data/gateway/BackendManager.h"
#include "game/hub/UIManager.h"
#include "game/run/GameManager.h"
#include "game/run/LogManager.h"
#include "game/run/ui/PausePanel.h"

namespace {

// Stands for a missing column, so that SetRankScore can tell a first score from a real score of 0.
constexpr int neverRanked = -9;
// A level has to be above a limit to leave the league: level 10 is in league 0, 11 in league 1 and
// 31 in league 2. leagueCount must stay one more than the number of limits.
constexpr int leagueTopLevels[] = {10, 30};
constexpr int leagueCount = 3;

// A track map scores this less its time. A map that was not played yet counts as a third of it lost.
constexpr int trackBase = 1000;
constexpr int trackMapCount = 3;

std::string ScoreColumn(const std::string& mode, int position) {
    return fmt::format("{}{}_SCORE", mode, position);
}

std::string AgentColumn(const std::string& mode, int position) {
    return fmt::format("{}{}_AGENT", mode, position);
}

// Offline, it pauses the run and offers `retry`.
bool CheckOnline(DBHelper& data, Task<> (DBHelper::*retry)()) {
    if (Platform::Get().IsReachable()) return true;
    if (SDB::UM && SDB::UM->pausePanel) SDB::UM->pausePanel->OnPause();
    // The lambda keeps a reference to the helper and runs the whole method again once RETRY is
    // through, so the method must not have written anything before this check.
    data.ShowSyncManagerWithAction([&data, retry] { (data.*retry)(); });
    return false;
}

}  // namespace

int DBHelper::GetMyLeague() {
    return static_cast<int>(std::ranges::count_if(leagueTopLevels, [this](int top) { return GetAccountLV() > top; }));
}

int DBHelper::GetRankScore(const std::string& key) {
    return LoadDBtoInt(Table::R_TOWER, key, ToText(neverRanked));
}

// Returns the lowest league that holds a score above 1, or -1. Missing columns read as -9 and are
// passed over, as are scores of 0 and 1.
int DBHelper::CheckRankScore(const std::string& rankingKey) {
    for (int league = 0; league < leagueCount; ++league)
        if (GetRankScore(rankingKey + ToText(league)) > 1) return league;
    return -1;
}

// A first score is saved to its column and sent whatever its value; later ones are sent only when
// they beat the player's present ranking, which counts as 0 when it is not a number.
Task<> DBHelper::SetRankScore() {
    const bool isWheel = SDB::stageType == StageType::CW;
    const bool isTrack = SDB::stageType == StageType::CT;
    const int current = TryInt(myRank.key).value_or(0);
    const int runScore = SDB::GM->LM->GetScore();
    const int score = isTrack ? ConvertScoreForCT(runScore) : runScore;
    const std::string key = isWheel || isTrack ? fmt::format("{}{}", isWheel ? "CW" : "CT", GetMyLeague()) : "SCORE";
    // Stands before the early return, so the map's record is kept even when the total does not
    // beat the ranking. The wheel's data is saved only along with a score that is sent.
    if (isTrack) SaveTeamTrackData();

    if (GetRankScore(key) == neverRanked) {
        if (co_await SaveDBAsyncInt(Table::R_TOWER, key, score) == SDB::error)
            co_return ShowSyncManagerWithAction([this] { SetRankScore(); });
    } else if (score <= current) {
        co_return;
    }
    SDB::BM->UpdateRankingScore(key, score);
    if (isWheel) SaveTeamWheelData();
}

// Sums what each map lost. A run of 940, a stored 900 and an unplayed map give 1000 - 60 - 100 -
// 333 = 507, as the third of 1000 is cut to a whole number.
int DBHelper::ConvertScoreForCT(int score) {
    int total = trackBase;
    for (int map = 0; map < trackMapCount; ++map) {
        const bool isJustPlayed = map == SDB::SavedIndexTrack;
        const int mapScore = isJustPlayed ? score : GetWeekRankingBestScore("CT", map);
        total += isJustPlayed || mapScore > 0 ? mapScore - trackBase : -trackBase / trackMapCount;
    }
    return total;
}

// Offline nothing is written, and the retry starts over. Online, all positions are set in memory
// first and then go out in a single save.
Task<> DBHelper::SaveTeamWheelData() {
    if (!CheckOnline(*this, &DBHelper::SaveTeamWheelData)) co_return;
    for (int i = 0; i < teamRankTimeList.Count(); ++i) {
        SetWeekRankingBestAgent("CW", i, GetTeamWheelAgent(i));
        SetWeekRankingBestScore("CW", i, teamRankTimeList[i]);
    }
    co_await SaveOrReport({Table::WEEKRANKING});
}

Task<> DBHelper::SaveTeamTrackData() {
    if (!CheckOnline(*this, &DBHelper::SaveTeamTrackData)) co_return;
    SetWeekRankingBestAgent("CT", SDB::SavedIndexTrack, GetTeamTrackAgent(SDB::SavedIndexTrack));
    // The map's own score is stored, not the converted total, because ConvertScoreForCT combines
    // the maps anew each time.
    SetWeekRankingBestScore("CT", SDB::SavedIndexTrack, SDB::GM->LM->GetScore());
    co_await SaveOrReport({Table::WEEKRANKING});
}

// A missing score reads as 0, which ConvertScoreForCT takes for a map that was not played.
int DBHelper::GetWeekRankingBestScore(const std::string& mode, int position) {
    return LoadDBtoInt(Table::WEEKRANKING, ScoreColumn(mode, position), "0");
}

int DBHelper::GetWeekRankingBestAgent(const std::string& mode, int position) {
    return LoadDBtoInt(Table::WEEKRANKING, AgentColumn(mode, position), ToText(NoAgent));
}

void DBHelper::SetWeekRankingBestScore(const std::string& mode, int position, int score) {
    SaveDB(Table::WEEKRANKING, ScoreColumn(mode, position), score);
}

void DBHelper::SetWeekRankingBestAgent(const std::string& mode, int position, int agent) {
    SaveDB(Table::WEEKRANKING, AgentColumn(mode, position), agent);
}

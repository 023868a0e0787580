/*
 * Keeps the clock, the counters, the score and the sub-missions of a run. StartLog wipes the
 * statistics and starts a routine that adds a second at a time and fails the run at its time
 * limit. Hits, skills and effects raise the counters, and some of them check a sub-mission on the
 * spot. EndTimer stops the clock and fixes the score, and after that GetScore returns the same
 * value until the next reset. CheckLogMission then settles what can be judged only after a win and
 * hands the results to the database helper.
 */
#include "game/run/LogManager.h"

#include <numeric>

#include "game/core/ui/StackPanel.h"
#include "game/data/facade/DBHelper.h"
#include "game/run/GameManager.h"

REGISTER_CLASS(LogManager);

namespace {

// Each ladder has a rung for the ranks 0 to 2; what reaches none has the worst rank.
constexpr int TowerScorePerFloor = 100'000;
constexpr int TowerTopScore = 10'000'000;
// A score has to be above a rung, not on it: exactly 9,000,000 has rank 1.
constexpr int TowerLadder[] = {9'000'000, 7'000'000, 5'000'000};

constexpr struct {
    int secondsBelow;
    int scorePerSecond;
} TimeLadder[] = {{65, 3000}, {70, 2000}, {75, 1000}};

// By the share of the damage dealt that is left after the damage taken and the combo's bonus.
constexpr struct {
    float shareAbove;
    float factor;
} DamageLadder[] = {{1, 0.17f}, {0.9f, 0.15f}, {0.8f, 0.13f}};
constexpr float WorstDamageFactor = 0.02f;
constexpr float BonusPerComboHit = 0.01f;

constexpr int TeamFullScore = 1000;

// The time left is told at the start, and when this many tenths of the limit have gone.
constexpr int FirstWarningTenths = 8, LastWarningTenths = 9;

// Without hits the average is 0, which avoids a division by zero. The fraction is cut off.
int PerHit(float damage, int hits) {
    return hits == 0 ? 0 : static_cast<int>(damage / static_cast<float>(hits));
}

}  // namespace

void LogManager::OnCreate() {
    ResetLog();
}

void LogManager::StartLog() {
    ResetLog();
    StartTimer();
}

void LogManager::ResetLog() {
    // Assigns just the RunStatistics part, so a counter added to that struct is reset without
    // further code. cDestructible lies outside it and survives, since the props keep that count
    // themselves.
    static_cast<RunStatistics&>(*this) = {.cWave = SDB::cStageInfo->wave};
    if (SDB::stageGroup == StageGroup::STORY) ResetSubMission();
}

void LogManager::EndLog() {
    StopTimer();
    cDestructible = 0;
}

void LogManager::AddReward(int key, int qty) {
    if (qty <= 0) return;
    dicReward[key] += qty;
    dicCurrentReward[key] += qty;
}

// ---- The clock

void LogManager::StartTimer() {
    // Restarting under the same name keeps a second clock from running beside the first. StopTimer
    // relies on that name too.
    RestartRoutine("R_StartTimer", R_StartTimer());
    // The agent is known from the start, so this sub-mission is settled here. In StartLog the
    // reset has to come first, as it loads the sub-missions already done.
    CheckSubMission(SubMissionType::NIX);
}

void LogManager::StopTimer() {
    StopRoutine("R_StartTimer");
}

// The score is settled here, so that the save and the result panel see the same one.
void LogManager::EndTimer(bool isCleared) {
    StopTimer();
    // isClear has to be set before GetScore, because the score by time and the SCORE sub-mission
    // depend on it. isScoreFinal comes last, or GetScore would return early with the old score.
    isClear = isCleared;
    GetScore();
    isScoreFinal = true;
}

Routine LogManager::R_StartTimer() {
    // The deadline moves on by exactly one second from the last one, so a late frame does not add
    // up to a slow clock.
    for (double tick = Time::Now() + 1;; ++tick) {
        // Read before the wait: a second that began during a dialog is not counted and does not
        // touch the limit.
        const bool wasTalking = SDB::dbHelper->isTalking;
        co_await GameTimeReaches(tick);
        if (wasTalking) continue;
        // The check comes before the step, so the first tick still sees a time of 0 and announces
        // the limit. With a limit of 60, the run fails on the 61st counted tick.
        CheckTimeLimit();
        ++time;
    }
}

void LogManager::CheckTimeLimit() {
    const int limit = SDB::cStageInfo->refClearTime;
    if (limit <= 0 || SDB::stageType == StageType::SC || SDB::stageType == StageType::EVADE) return;
    if (time >= limit) {
        SDB::SP->AddSPanel(SDB::GetLang("TIMELIMIT_FAIL"));
        // Multiplying before dividing keeps the tenths in whole numbers. A limit of 60 warns at 48
        // and 54 seconds, with 12 and 6 left.
        SDB::GM->FailGame();
    } else if (time == 0 || time == limit * FirstWarningTenths / 10 || time == limit * LastWarningTenths / 10) {
        SDB::SP->AddSPanel(ToText(limit - time) + SDB::GetLang("TIMELIMIT"));
    }
}

std::string LogManager::GetTimeString() {
    SDB::GM->CheckClearTime();
    return DBHelper::ConvertTimeToString(time);
}

std::string LogManager::GetTimeAttackString() {
    SDB::GM->CheckClearTime();
    // Time can run past the target, and the text then stays at zero.
    return DBHelper::ConvertTimeToString(std::max(0, SDB::cStageInfo->targetTime - time));
}

// ---- The counters

void LogManager::CheckMaxCombo() {
    // The combo grows on every call, but the sub-mission is checked just for a new best. Nothing
    // is missed, because it is judged by MaxCombo.
    if (++Combo <= MaxCombo) return;
    MaxCombo = Combo;
    CheckSubMission(SubMissionType::COMBO);
}

void LogManager::UseSkill0() {
    ++Counter_Skill0;
    CheckSubMission(SubMissionType::SKILL0);
}

void LogManager::UseSkill1() {
    ++Counter_Skill1;
    CheckSubMission(SubMissionType::SKILL1);
}

void LogManager::CountMainFX(MainFX fx) {
    // Whatever is neither CRITICAL nor OVERKILL counts as an instant fatal.
    ++(fx == MainFX::CRITICAL ? Counter_Critical : fx == MainFX::OVERKILL ? Counter_OverKill : Counter_InstantFatal);
}

void LogManager::CountSideFX(SideFX fx) {
    switch (fx) {
        case SideFX::COUNTER:
            ++Counter_Counter;
            // The EVADE sub-mission is judged by Counter_Counter.
            CheckSubMission(SubMissionType::EVADE);
            break;
        case SideFX::DESTRUCTION:
            ++Counter_Destructible;
            CheckSubMission(SubMissionType::DESTRUCTIBLE);
            break;
        case SideFX::CRASHBULLET: ++Counter_CrashBullet; break;
        case SideFX::CRASHWALL: ++Counter_CrashWall; break;
        case SideFX::INVINCIBLE: ++Counter_Invincible; break;
    }
}

void LogManager::CountElement(int indexElement) {
    switch (indexElement) {
        case Element::Fire: ++Counter_Fire; break;
        case Element::Nature: ++Counter_Nature; break;
        case Element::Material: ++Counter_Material; break;
        case Element::Lightning: ++Counter_Lightning; break;
        case Element::Water: ++Counter_Water; break;
        default: break;
    }
}

int LogManager::GetaDMG() const {
    return PerHit(tDMG, tHIT);
}

int LogManager::GetaDMG_E() const {
    return PerHit(tDMG_E, tHIT_E);
}

// ---- The score

int LogManager::GetScore() {
    // Until the end every call works the score out anew from the present counters.
    if (isScoreFinal) return Score;
    const List<int>& relayTimes = SDB::dbHelper->teamRankTimeList;
    switch (SDB::stageType) {
        case StageType::LEGEND: ScoreTower(); break;
        // The list holds one time for each map won, filled by CheckTeamWheelClear. Times of 100,
        // 120 and 90 give 1000 - 310 = 690. Like CT, this leaves ScoreRank at 0.
        case StageType::CW: Score = TeamFullScore - std::accumulate(relayTimes.begin(), relayTimes.end(), 0); break;
        case StageType::CT: Score = TeamFullScore - time; break;
        // Without damage dealt there is no share to compute, so the time decides. The SCORE
        // sub-mission cannot pass before isClear is set, so calls during the run do not complete
        // it early.
        default: tDMG < 1 ? ScoreByTime() : ScoreByDamage(); CheckSubMission(SubMissionType::SCORE);
    }
    return Score;
}

void LogManager::ScoreTower() {
    // 91 floors in 600 seconds give 9,100,000 - 600 = 9,099,400, which is rank 0.
    Score = std::min(rewardWave * TowerScorePerFloor - time, TowerTopScore);
    ScoreRank = 0;
    while (ScoreRank < WorstRank && Score <= TowerLadder[ScoreRank]) ++ScoreRank;
}

// Sooner is better only for a run that was won.
void LogManager::ScoreByTime() {
    // A run that is lost or still going starts at the worst rank, so the loop is skipped and the
    // score is 0.
    ScoreRank = isClear ? 0 : WorstRank;
    while (ScoreRank < WorstRank && time >= TimeLadder[ScoreRank].secondsBelow) ++ScoreRank;
    // The seconds are counted from the limit of the rung reached: a win at 72 seconds has rank 2
    // and scores (75 - 72) * 1000 = 3000. From 75 on it is 0.
    Score =
        ScoreRank == WorstRank ? 0 : (TimeLadder[ScoreRank].secondsBelow - time) * TimeLadder[ScoreRank].scorePerSecond;
}

void LogManager::ScoreByDamage() {
    // Uses the combo standing at this moment, not the best one. With 10,000 dealt, 2,000 taken and
    // a combo of 20, the value is 8,000 * 1.2 = 9,600. Its share of 0.96 means rank 1, and the
    // score is 9,600 * 0.15 = 1,440. GetScore comes here with at least 1 damage dealt, so the
    // division holds.
    const float value = (tDMG - tDMG_E) * (1 + static_cast<float>(Combo) * BonusPerComboHit);
    ScoreRank = 0;
    while (ScoreRank < WorstRank && value / tDMG <= DamageLadder[ScoreRank].shareAbove) ++ScoreRank;
    const float factor = ScoreRank == WorstRank ? WorstDamageFactor : DamageLadder[ScoreRank].factor;
    // More damage taken than dealt makes the value negative, and the score stops at 0.
    Score = std::max(0, static_cast<int>(value * factor));
}

// ---- The sub-missions of a story stage

void LogManager::ResetSubMission() {
    // Starts from the saved bits, so what an earlier run completed stays done and is not announced
    // again.
    indexCompSM = SDB::dbHelper->GetSubMission(SDB::SavedStoryChapter, SDB::SavedStoryStage, SDB::SavedStoryMode);
}

bool LogManager::GetSubMissionTempComp(int index) const {
    return DBHelper::CheckCompSM(indexCompSM, index);
}

void LogManager::CheckSubMission(SubMissionType type) {
    // The position in the stage's list also picks the target value and the bit, so both lists must
    // keep the same order. A type the stage does not ask for gives a negative index and is
    // dropped.
    const int index = SDB::cStageInfo->missionTypeList.IndexOf(type);
    if (index < 0 || SDB::stageGroup != StageGroup::STORY || GetSubMissionTempComp(index)) return;
    const float value = SDB::cStageInfo->missionValueList[index];
    if (!PassesSubMission(type, value)) return;
    indexCompSM = DBHelper::GetIndexCompSM(indexCompSM, index);
    SDB::SP->AddSPanel(SDB::GetSubMissionString(type, value));
}

bool LogManager::PassesSubMission(SubMissionType type, float value) const {
    const auto reaches = [value](int count) { return static_cast<float>(count) >= value; };
    // These counts can still rise during a run, so staying under the value proves nothing until
    // the run is won.
    const auto endsWithin = [this, value](int count) { return isClear && static_cast<float>(count) <= value; };
    switch (type) {
        case SubMissionType::TIME: return endsWithin(time);
        case SubMissionType::HIT: return endsWithin(tHIT_E);
        case SubMissionType::SCORE: return endsWithin(ScoreRank);
        case SubMissionType::COMBO: return reaches(MaxCombo);
        case SubMissionType::DESTRUCTIBLE: return reaches(Counter_Destructible);
        case SubMissionType::EVADE: return reaches(Counter_Counter);
        case SubMissionType::SKILL0: return reaches(Counter_Skill0);
        case SubMissionType::SKILL1: return reaches(Counter_Skill1);
        case SubMissionType::NIX: return SDB::dbHelper->GetSelectedAgentIndex() == Agent::NIX;
        // Passes without looking at isClear, so it may be asked only after a win, as
        // CheckLogMission does.
        case SubMissionType::CLEAR: return true;
    }
    return false;
}

void LogManager::CheckLogMission() {
    for (const SubMissionType type : {SubMissionType::TIME, SubMissionType::HIT, SubMissionType::CLEAR})
        CheckSubMission(type);
    DBHelper& db = *SDB::dbHelper;
    // The new bits are stored before the totals of sub-missions are read below.
    db.SetSubMission(SDB::SavedStoryChapter, SDB::SavedStoryStage, SDB::SavedStoryMode, indexCompSM);

    const KVPair counts[] = {
        {Achievement::Defeats, Counter_Defeat},
        {Achievement::BestCombo, MaxCombo},
        {Achievement::Invincible, Counter_Invincible},
        {Achievement::Destructible, Counter_Destructible},
        {Achievement::CrashWall, Counter_CrashWall},
        {Achievement::CrashBullet, Counter_CrashBullet},
        {Achievement::OverKill, Counter_OverKill},
        {Achievement::Critical, Counter_Critical},
        {Achievement::InstantFatal, Counter_InstantFatal},
        {Achievement::Fire, Counter_Fire},
        {Achievement::Nature, Counter_Nature},
        {Achievement::Material, Counter_Material},
        {Achievement::Lightning, Counter_Lightning},
        {Achievement::Water, Counter_Water},
        {Achievement::Counters, Counter_Counter},
        {Achievement::Skill0, Counter_Skill0},
        {Achievement::Skill1, Counter_Skill1},
        {Achievement::Hits, tHIT},
        {Achievement::SubMissions, db.GetTotalSubMission(Story::NormalMode) + db.GetTotalSubMission(Story::HardMode)},
    };
    for (const auto& [mission, count] : counts) db.SetStackMissionCompleted(MissionGroup::Achievement, mission, count);
}

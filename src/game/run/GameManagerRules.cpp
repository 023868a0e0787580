// When a run is won or lost, and how it ends.
#include "engine/scene/Scene.h"
#include "game/combat/player/Player.h"
#include "game/core/services/TimeScaler.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/hub/dialog/DialogManager.h"
#include "game/run/GameManager.h"
#include "game/run/LogManager.h"
#include "game/run/Showdown.h"
#include "game/run/arena/MapGenerator.h"
#include "game/run/arena/aRoom.h"
#include "game/run/ui/LegendPanel.h"
#include "game/run/ui/ResultPanel.h"
#include "game/run/ui/UICOMBAT.h"
#include "game/run/ui/UIStatus.h"
#include "game/run/ui/WaveResultPanel.h"

namespace {

// Compared with LogManager's cWave, where -1 stands for waves without end. A counted run holds 1
// on its last wave and 0 once that is won.
constexpr int EndlessWaves = -1;
// An endless run goes on while the energy would pay for more than this many waves.
constexpr int WavesOfEnergyToGoOn = 2;

constexpr float FinishRealSeconds = 2;
// The pause is waited out in game time, which the slowdown stretches, so the real length is scaled
// down first. A plain 2 would outlast the slow motion.
constexpr float FinishGameSeconds = FinishRealSeconds * TimeScaler::SlowScale;
constexpr float RoomClearRealSeconds = 0.3f;

// The walk from one room to the next.
constexpr float WalkBonus = 0.6f;
constexpr float WalkBonusSeconds = 60;

constexpr int TopFloor = 100;
constexpr int FloorsPerBoss = 5;
constexpr int FloorsPerExtraBoss = 50;
constexpr int MostBosses = 3;
constexpr float FloorHeal = 0.1f;
constexpr float BossDelay = 1.5f;

}  // namespace

// Picks the win condition by stage type, and does nothing once the run has ended or the player is
// dead. EVADE is not won by clearing anything away; the clock can win it, in CheckClearTime.
void GameManager::CheckClear() {
    if (hasEnded || currentPlayer->FC->isDeath) return;
    switch (SDB::stageType) {
        case StageType::CRUSHBOX: return CheckDestructible();
        case StageType::EVADE: return;
        case StageType::BF: return CheckKill();
        case StageType::WIPEOUT: return CheckRoomClear();
        case StageType::LEGEND: return CheckLegend();
        default: return CheckWave();
    }
}

void GameManager::CheckClearTime() {
    const int targetTime = SDB::cStageInfo->targetTime;
    // LogManager's time strings call this whenever they are read, so it can run many times within
    // the same second. isGetReward lets the reward through once, and a targetTime of 0 means that
    // the clock wins nothing.
    if (hasEnded || isGetReward || targetTime == 0 || LM->time < targetTime) return;
    isGetReward = true;
    RewardAndClear();
}

void GameManager::CheckDestructible() {
    if (LM->cDestructible == 0) RewardAndClear();
}

// The turret counts among the living.
void GameManager::CheckKill() {
    // With a quantity of 30 and a target of 20, the run is won when exactly 10 entries are left in
    // dicAliveEnemy.
    if (dicAliveEnemy.Count() == SDB::GetEnemyQty() - SDB::cStageInfo->targetQty) RewardAndClear();
}

void GameManager::CheckRoomClear() {
    if (!dicAliveEnemy.empty()) return;
    if (MG->CurrentRoomClear()) return RewardAndClear();
    SDB::TS->Slow(RoomClearRealSeconds, TimeScaler::SlowScale);
    SDB::UM->UICombat->uiStatus->AddStatus(currentPlayer, nullptr, "MSPEED", "BUFF", "IDLE", WalkBonus,
                                           WalkBonusSeconds);
}

void GameManager::CheckWave() {
    if (!dicAliveEnemy.empty()) return;
    if (LM->cWave == 1) {
        // Either check may take over the ending, and then cWave stays at 1 and no reward is given
        // here. CheckTeamWheelClear also records the time, which the short circuit prevents when
        // the SELIN event has taken over.
        if (CheckSelinEvent() || CheckTeamWheelClear()) return;
        LM->cWave = 0;
        RewardAndClear();
    } else if (LM->cWave == EndlessWaves) {
        AddReward();
        // Strictly more: with an energyCost of 5, an energy of 10 ends the run and 11 carries it
        // on. The reward is already added above, hence ClearGame and not RewardAndClear, which
        // would add it twice.
        const bool canGoOn = SDB::dbHelper->GetAccountEnergy() > WavesOfEnergyToGoOn * SDB::cStageInfo->energyCost;
        if (!canGoOn || SDB::dbHelper->CheckGuideMissionStatus(GuideMission::Simulation)) return ClearGame();
        TakeReward();
        SDB::UM->waveResultPanel->ShowWaveResult();
        SDB::UM->UICombat->RefeshWaveText();
    } else {
        --LM->cWave;
        ++LM->rewardWave;
        SDB::UM->UICombat->RefeshWaveText();
        SpawnWithDelay(SDB::GetEnemyQty());
    }
}

// ---- The tower

void GameManager::CheckLegend() {
    if (!dicAliveEnemy.empty()) return;
    --LM->cWave;
    ++LM->rewardWave;
    // rewardWave has just been raised, so the next floor is one above it. After the 4th floor this
    // gives 5, a boss floor; after the 5th it gives 6, where the reward and the perk panel come
    // instead of a spawn. The cap keeps the text at 100 once the 100th floor is cleared.
    const int floor = std::min(LM->rewardWave + 1, TopFloor);
    SDB::UM->UICombat->ShowFloorText(floor);
    if (LM->cWave <= 0) return RewardAndClear();

    currentPlayer->SC->HealVital(FloorHeal);
    const bool isBossFloor = floor % FloorsPerBoss == 0;
    const bool followsBossFloor = floor % FloorsPerBoss == 1;
    if (followsBossFloor) {
        AddReward();
        SDB::UM->legendPanel->ShowLengendPanel();
    } else if (isBossFloor) {
        // The new room has to be in place before InitPlayerPos reads currentRoom.
        MG->MapGenerateRuntime();
        MG->ShowMap();
        InitPlayerPos();
        CallLater("Next5FloorLegend", BossDelay, [this] { Next5FloorLegend(); });
    } else {
        SpawnWithDelayLegendEnemy();
    }
}

void GameManager::Next5FloorLegend() {
    // The run can end during BossDelay, and no boss may enter a finished run.
    if (hasEnded) return;
    const List<Template>& bosses = SDB::cStageInfo->BossList;
    // One boss below floor 50, two from there and three at floor 100: with rewardWave at 99 it is
    // 1 + 100 / 50. Every draw is independent, so the same boss can come twice.
    for (int left = std::min(1 + (LM->rewardWave + 1) / FloorsPerExtraBoss, MostBosses); left > 0; --left) {
        StatsControl& stats = *SpawnWithDelayLegendBoss(bosses[Random::Below(bosses.Count())].Name())->SC;
        stats.InitCharacterStats();
        stats.AddDicMulti("VITAL", "BUFF", "1ON1", SDB::cStageInfo->foeVitalMulti);
    }
    SpawnWithDelayLegendEnemy();
}

void GameManager::InitPlayerPos() {
    currentPlayer->node->SetPosition(WithY(MG->currentRoom->node->Position(), currentPlayer->Position().y));
}

// ---- The relay of the team wheel

bool GameManager::CheckTeamWheelClear() {
    // False lets CheckWave go on to the usual ending, both outside the relay and after its last
    // map. With three maps, the first two wins raise the index to 1 and 2 and load the next map;
    // the third reaches 3, resets it to 0 and returns false. The times stay in the list from map
    // to map, because GetScore adds them up.
    if (SDB::stageType != StageType::CW) return false;
    DBHelper& db = *SDB::dbHelper;
    if (SDB::SavedIndexWheel == 0) db.teamRankTimeList.clear();
    db.teamRankTimeList.push_back(LM->time);
    if (++SDB::SavedIndexWheel >= db.GetTeamWheelMapIndexCount()) {
        SDB::SavedIndexWheel = 0;
        return false;
    }
    hasEnded = true;  // a stray shot cannot lose a map that is won
    LM->StopTimer();
    db.LoadStageInfo(SDB::SavedStageKey, db.GetTeamWheelMapIndex(SDB::SavedIndexWheel), 0);
    SDB::TS->Slow(FinishRealSeconds, TimeScaler::SlowScale);
    CallLater("DelayLoadNextTeamWheel", FinishGameSeconds, [this] { DelayLoadNextTeamWheel(); });
    return true;
}

void GameManager::DelayLoadNextTeamWheel() {
    SDB::TS->ResumeTime();
    Scene::Load(SceneIndex::Loading);
}

// ---- The showdown with SELIN

bool GameManager::CheckSelinEvent() {
    // True holds back the ending. hasEnded stays false, so that ClearSelinEvent can still pass its
    // own guard and finish the run.
    if (!Showdown::IsCurrentStage()) return false;
    const bool isNix = currentPlayer->soCharacterInfo->index == Agent::NIX;
    SDB::UM->DM->TriggerDialog(DialogGroup::SelinEvent, isNix ? Showdown::WonByNix : Showdown::WonByOther);
    return true;
}

void GameManager::ClearSelinEvent(bool isWin) {
    // RewardAndClear adds the reward before ClearGame looks at hasEnded, so the guard has to stand
    // here too.
    if (hasEnded) return;
    if (isWin && currentPlayer->soCharacterInfo->index == Agent::NIX)
        SDB::dbHelper->SetMissionCompleted(MissionGroup::Achievement, Achievement::StoryEvent + SDB::SavedStoryMode);
    --LM->cWave;
    RewardAndClear();
}

// ---- The end

void GameManager::RewardAndClear() {
    // The reward goes first, because ClearGame takes what has been added.
    AddReward();
    ClearGame();
}

void GameManager::ClearGame() {
    // Sets the flag and reads its old value in one step. Whichever of ClearGame and FailGame comes
    // first decides the run, and the later call does nothing.
    if (std::exchange(hasEnded, true)) return;
    SDB::dbHelper->SetScreenNeverSleep(false);
    // An SC run that ends before its first cleared wave skips the score, the reward and the result
    // panel.
    if (SDB::stageGroup == StageGroup::SC && LM->rewardWave == 0) return SDB::UM->EndCombat();
    LM->EndTimer(true);
    TakeReward();
    StartRoutine(R_Finish(SDB::UM->FX_MissionClear));
}

void GameManager::FailGame() {
    if (std::exchange(hasEnded, true)) return;
    LM->EndTimer(false);
    StartRoutine(R_Finish(SDB::UM->FX_MissionFail));
}

Routine GameManager::R_Finish(Ref<Node> banner) {
    banner->Show();
    // The fight goes on in slow motion behind the banner, so the player is shielded until the
    // banner is gone.
    currentPlayer->FC->isInvincible = true;
    SDB::TS->Slow(FinishRealSeconds, TimeScaler::SlowScale);
    co_await Seconds(FinishGameSeconds);
    banner->Hide();
    currentPlayer->FC->isInvincible = false;
    SDB::UM->resultPanel->ShowResult();
}

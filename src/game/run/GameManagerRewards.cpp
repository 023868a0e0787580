// What a run earns and costs, and the saving of both.
#include "game/core/Platform.h"
#include "game/core/hub/DateText.h"
#include "game/data/facade/DBHelper.h"
#include "game/data/gateway/BackendManager.h"
#include "game/hub/UIManager.h"
#include "game/run/GameManager.h"
#include "game/run/LogManager.h"
#include "game/run/RunCost.h"
#include "game/run/ui/PausePanel.h"

namespace {

constexpr int FloorsPerTier = 20;
constexpr int RewardsPerTier = 3;
constexpr int CoinsPerFloor = 100;

}  // namespace

void GameManager::AddReward() {
    if (SDB::stageType == StageType::LEGEND) return AddTowerReward();
    ++LM->rewardWave;
    for (const ResourcesData& reward : SDB::cStageInfo->rewardList) LM->AddReward(reward.index, reward.GetQty());
}

// The first of a tier's rewards is this week's stone. Floors above the last tier pay as it does.
void GameManager::AddTowerReward() {
    const List<ResourcesData>& rewards = SDB::cStageInfo->rewardList;
    const int tier = std::min((LM->rewardWave - 1) / FloorsPerTier, rewards.Count() / RewardsPerTier - 1);
    for (int slot = 0; slot < RewardsPerTier; ++slot) {
        const ResourcesData& reward = rewards[tier * RewardsPerTier + slot];
        LM->AddReward(reward.index + (slot == 0 ? SDB::dbHelper->GetElementStoneIndex() : 0), reward.GetQty());
    }
    LM->AddReward(Item::Coin, LM->rewardWave * CoinsPerFloor);
}

void GameManager::TakeReward() {
    isRewardPaid = false;
    if (++queuedSaves == 1) SaveQueuedRewards();
}

// A save starts by loading its tables, which would undo one that is still on its way.
Task<> GameManager::SaveQueuedRewards() {
    for (; queuedSaves > 0; --queuedSaves) co_await SaveRewards();
}

Task<> GameManager::SaveRewards() {
    DBHelper& db = *SDB::dbHelper;
    const Ref<GameManager> self = this;
    const auto takeAgain = [self] {
        if (self) self->TakeReward();
    };
    if (!Platform::Get().IsReachable()) {
        SDB::UM->pausePanel->OnPause();
        co_return db.ShowSyncManagerWithAction(takeAgain);
    }

    const Tables tables{Table::USER, Table::MONEY, Table::INVEN, Table::AgentInfo(db.GetSelectedAgentIndex())};
    if (co_await db.TR_LoadAsync(tables) == SDB::error) co_return db.ShowSyncManagerWithAction(takeAgain);
    const bool wasFull = db.CheckAccountEnergyFull();
    GrantRewards();
    // Regeneration stood still while the energy was full, so it counts from now: the old stamp would pay the cost
    // back. Without the server's time the top bar stamps it at its first look.
    if (wasFull && !db.CheckAccountEnergyFull()) {
        const DateTime now = co_await db.GetServerUTCAsync();
        db.SetAccountLastTime(now == DateTime() ? NoDate : ToDateText(now));
    }
    if (co_await db.TR_SaveAsync(tables) == SDB::error) {
        co_return db.ShowSyncManager(tables, [self] {
            if (self) SDB::dbHelper->CheckClearMission();
        });
    }
    co_await db.CheckClearMission();
}

void GameManager::GrantRewards() {
    const bool paysByWave = SDB::stageGroup == StageGroup::SC;
    for (const auto& [index, qty] : paysByWave ? LM->dicCurrentReward : LM->dicReward) {
        const bool isCurrency = index == Item::Coin || index == Item::Credit || index == Item::PremiumCoin;
        SDB::dbHelper->UpdateResource(index, qty, isCurrency);
    }
    // A slow save may find the next round's rewards booked as well; each round costs its energy.
    TakeCost(LM->rewardWave - paidWaves);
    paidWaves = LM->rewardWave;
    LM->dicCurrentReward.clear();
    isRewardPaid = true;
}

void GameManager::TakeCost(int waves) {
    DBHelper& db = *SDB::dbHelper;
    const StageInfo& stage = *SDB::cStageInfo;
    switch (SDB::stageGroup) {
        case StageGroup::STORY:
            db.AccountLevelUp(stage.energyCost);
            if (!stage.isTrialAgent) db.SelectedAgentLevelUp(stage.rewardEXP);
            break;
        case StageGroup::SC:
            if (!LM->dicCurrentReward.empty()) db.AccountLevelUp(stage.energyCost * waves);
            break;
        case StageGroup::TRAINING:
            db.UpdateItemQty(Item::TrainingTicket, -RunCost::TrainingTickets(SDB::stageType), false);
            SDB::BM->SetAnalyticsLog("COST_TRAIN");
            break;
        case StageGroup::EVENT:
            db.UpdateItemQty(Item::EventTicket, -RunCost::EventTickets, false);
            SDB::BM->SetAnalyticsLog("COST_EVENT");
            break;
        case StageGroup::TEAM: break;
    }
}

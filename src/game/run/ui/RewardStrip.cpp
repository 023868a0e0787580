/*
 * Rebuilds a row of hidden cells from the reward map and uncovers them one at a time. The waits
 * use real time, so the row also fills while game time stands still.
 */
#include "game/run/ui/RewardStrip.h"

#include "game/hub/items/Entity_Reward.h"

REGISTER_CLASS(RewardStrip);

namespace {

constexpr float RevealSeconds = 0.5f;

}  // namespace

void RewardStrip::Describe(Schema<RewardStrip>& schema) {
    schema.Field("entity_Reward", &RewardStrip::entity_Reward);
}

void RewardStrip::SetRewards(const OrderedMap<int, int>& rewards) {
    for (const Ref<Node>& cell : rewardList) cell->Destroy();
    rewardList.clear();
    for (const auto& [index, qty] : rewards) {
        rewardList.push_back(entity_Reward.CreateHidden(node));
        rewardList.back()->Get<Entity_Reward>()->SetEntity(index, qty, qty, false);
    }
    RestartRoutine("R_Reveal", R_Reveal());
}

Routine RewardStrip::R_Reveal() {
    for (int index = 0; index < rewardList.Count(); ++index) {
        // Cells already shown are passed without a wait, so a restarted routine goes on where the
        // last one stopped.
        if (rewardList[index]->IsShown()) continue;
        co_await RealSeconds(RevealSeconds);
        rewardList[index]->Show();
    }
}

#pragma once

#include "engine/scene/Component.h"

// A row of the run's rewards, whose cells appear one by one.
class RewardStrip : public Component {
public:
    static void Describe(Schema<RewardStrip>& schema);

    // From item index to quantity.
    void SetRewards(const OrderedMap<int, int>& rewards);

private:
    void OnShow() override { RestartRoutine("R_Reveal", R_Reveal()); }
    Routine R_Reveal();

    Template entity_Reward;
    List<Ref<Node>> rewardList;
};

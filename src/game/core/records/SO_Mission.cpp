/*
 * Binds the data keys of a mission and its group to their members, and works out how much progress
 * a mission asks for.
 */
#include "game/core/records/SO_Mission.h"

#include "game/core/hub/MissionIds.h"

void Mission::Describe(Schema<Mission>& schema) {
    schema.Field("priority", &Mission::priority)
        .Field("isStack", &Mission::isStack)
        .Field("missionType", &Mission::missionType)
        .Field("index", &Mission::index)
        .Field("indexStory", &Mission::indexStory)
        .Field("hasParent", &Mission::hasParent)
        .Field("indexParent", &Mission::indexParent)
        .Field("TITLE", &Mission::TITLE)
        .Field("MissionQty", &Mission::MissionQty)
        .Field("RewardList", &Mission::RewardList)
        .Field("group", &Mission::group)
        .Field("IndexRewardIcon", &Mission::IndexRewardIcon);
}

void SO_Mission::Describe(Schema<SO_Mission>& schema) {
    schema.Field("index", &SO_Mission::index).Field("missionList", &SO_Mission::missionList);
}

int Mission::Target(int storedValue) const {
    if (missionType != MissionType::REPEAT) return MissionQty;
    // The stored value carries claims above a state smaller than MissionState::Count, so the
    // division drops the state.
    const int claims = storedValue / MissionState::Count;
    // With MissionQty 5 the targets run 1, 5, 10 for 0, 1 and 2 claims. With MissionQty 1 the
    // product would ask for 1 twice, so claims + 1 is used.
    return claims == 0 || MissionQty == 1 ? claims + 1 : MissionQty * claims;
}

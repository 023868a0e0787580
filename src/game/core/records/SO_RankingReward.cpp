/*
 * Payouts are reached through two nested lists: a stage's record holds leagues, and a league holds
 * ranges of ranks, with a schema of its own for each level.
 */
#include "game/core/records/SO_RankingReward.h"

void RewardData::Describe(Schema<RewardData>& schema) {
    schema.Field("minRank", &RewardData::minRank)
        .Field("maxRank", &RewardData::maxRank)
        .Field("rewardIndex", &RewardData::rewardIndex)
        .Field("rewardQty", &RewardData::rewardQty);
}

void LeagueList::Describe(Schema<LeagueList>& schema) {
    schema.Field("rewardList", &LeagueList::rewardList);
}

void SO_RankingReward::Describe(Schema<SO_RankingReward>& schema) {
    schema.Field("stageKey", &SO_RankingReward::stageKey).Field("leagueList", &SO_RankingReward::leagueList);
}

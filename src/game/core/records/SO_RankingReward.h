#pragma once

#include "game/core/records/Record.h"

// What a range of final ranks is paid.
struct RewardData {
    static void Describe(Schema<RewardData>& schema);

    int minRank = 0, maxRank = 0;
    int rewardIndex = 0, rewardQty = 0;
};

// The rewards of one league.
struct LeagueList {
    static void Describe(Schema<LeagueList>& schema);

    List<RewardData> rewardList;
};

// A team mode's weekly rewards.
struct SO_RankingReward {
    static constexpr const char* Folder = "records/ranking_rewards";
    static void Describe(Schema<SO_RankingReward>& schema);

    std::string name;
    std::string stageKey;
    List<LeagueList> leagueList;
};

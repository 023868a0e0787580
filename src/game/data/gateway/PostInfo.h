#pragma once

#include <string>

// One entry of the mailbox.
struct PostInfo {
    static constexpr int FromOperators = 0;
    static constexpr int RankingReward = 1;

    int group = FromOperators;
    std::string indate;  // its key on the server
    std::string title;
    std::string desc;
    std::string expire;
    std::string reward_Key;  // a resource index
    int reward_Qty = 0;
};

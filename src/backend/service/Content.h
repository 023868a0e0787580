#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "backend/Protocol.h"

namespace backend {

// What the service serves and never changes, read from assets/service (see docs/backend.md).
struct Content {
    struct DrawTable {
        std::vector<Json> elements;  // tagged
        std::vector<int> weights;
    };

    struct RankReward {
        int minRank = 0;
        int maxRank = 0;
        int item = 0;
        int quantity = 0;
    };

    struct Ranking {
        std::string id;
        std::string table;
        std::string column;
        std::string postTitle;  // text keys, which the game looks up in the player's language
        std::string postContent;
        std::vector<RankReward> rewards;
    };

    // Throws one line that names the file at fault.
    static Content Load(const std::filesystem::path& folder);

    std::string latestVersion;
    std::set<std::string> tables;
    std::vector<std::string> chatChannels;
    std::map<std::string, Json> charts;  // lists of tagged rows
    std::map<std::string, DrawTable> draws;
    std::vector<Ranking> rankings;
};

}  // namespace backend

// Small pairs and triples that the game's parts pass to each other.
#pragma once

#include <string>

template <class T>
class Schema;

// A resource index and a quantity.
struct KVPair {
    static void Describe(Schema<KVPair>& schema);
    bool operator==(const KVPair&) const = default;

    int key = 0;
    int value = 0;
};

// A stat modifier (source, key, amount), a perk (level, name, amount per level) or a ranking row (nickname, score,
// rank).
struct KVPairs {
    bool operator==(const KVPairs&) const = default;

    std::string group;
    std::string key;
    float value = 0;
};

// One column of a server log record: the log's type, the column and its text.
struct KVParam {
    std::string group;
    std::string key;
    std::string value;
};

#pragma once

#include <string_view>

#include "base/List.h"
#include "game/core/records/KVPair.h"

// A short list of keyed amounts in the order they were set: a stat's modifiers, or the tower's perks.
class KVPairsList {
public:
    // Both replace the key's entry by a new one at the end; LevelUpValue gives that one the next number as its key.
    void SetValue(std::string group, std::string key, float value);
    void LevelUpValue(std::string group, const std::string& key, float value);

    bool ContainKey(std::string_view key) const { return GetPairs(key) != nullptr; }
    // Null for a missing key.
    const KVPairs* GetPairs(std::string_view key) const;
    KVPairs* GetPairs(std::string_view key) { return const_cast<KVPairs*>(std::as_const(*this).GetPairs(key)); }
    // Both are 0 for a missing key; the group is read as a number.
    float GetValue(std::string_view key) const;
    int GetGroup(std::string_view key) const;

    bool RemoveValueByKey(std::string_view key);
    void RemoveValuesByGroup(std::string_view group0, std::string_view group1);
    void ClearAll() { KVList.clear(); }

    List<KVPairs> KVList;
};

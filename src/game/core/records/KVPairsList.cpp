/*
 * Keeps the amounts in one list that lookups search from the front, so the first entry with a key
 * is the one that counts. Changing an amount removes the old entry and appends a new one, which
 * moves it to the end.
 */
#include "game/core/records/KVPairsList.h"

#include "base/Format.h"

void KVPairsList::SetValue(std::string group, std::string key, float value) {
    RemoveValueByKey(key);
    KVList.push_back({std::move(group), std::move(key), value});
}

void KVPairsList::LevelUpValue(std::string group, const std::string& key, float value) {
    // Key "3" becomes "4". This is worked out before the removal, because key may refer to the
    // string inside the entry that is about to go.
    std::string nextKey = ToText(ToInt(key) + 1);
    RemoveValueByKey(key);
    KVList.push_back({std::move(group), std::move(nextKey), value});
}

// The pointer leads into the list itself, so it must not be kept across a call that adds or
// removes entries.
const KVPairs* KVPairsList::GetPairs(std::string_view key) const {
    const auto found = std::ranges::find(KVList, key, &KVPairs::key);
    return found == KVList.end() ? nullptr : &*found;
}

float KVPairsList::GetValue(std::string_view key) const {
    const KVPairs* entry = GetPairs(key);
    return entry ? entry->value : 0;
}

int KVPairsList::GetGroup(std::string_view key) const {
    const KVPairs* entry = GetPairs(key);
    return entry ? ToInt(entry->group) : 0;
}

bool KVPairsList::RemoveValueByKey(std::string_view key) {
    const KVPairs* entry = GetPairs(key);
    if (entry) KVList.RemoveAt(entry - KVList.data());
    return entry != nullptr;
}

// Removes every entry of either group, whereas removal by key takes only the first match.
void KVPairsList::RemoveValuesByGroup(std::string_view group0, std::string_view group1) {
    std::erase_if(KVList, [&](const KVPairs& entry) { return entry.group == group0 || entry.group == group1; });
}

/*
 * Keeps the entries in a vector in order of insertion, and a sorted map from each key to its index
 * there. Lookups go through the map and walking goes over the vector. Whatever adds or removes an
 * entry must update both, or an index would name the wrong entry.
 */
#pragma once

#include <fmt/format.h>

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

// A map that is walked in the order of insertion. Adding or removing a key moves the values: keep no pointer across it.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    // For a repeated key the last value wins but the first place stays: {a,1}, {b,2}, {a,3} walks
    // as a=3, b=2.
    OrderedMap(std::initializer_list<Entry> initial) {
        for (const auto& [key, value] : initial) (*this)[key] = value;
    }

    // The value of the key, added with its default when missing.
    Value& operator[](const Key& key) {
        // The size before the append is the index the new entry gets. A key already present keeps
        // its position.
        const auto [position, isNew] = positions.try_emplace(key, entries.size());
        if (isNew) entries.emplace_back(key, Value());
        return entries[position->second].second;
    }

    const Value* Find(const Key& key) const {
        const auto position = positions.find(key);
        return position == positions.end() ? nullptr : &entries[position->second].second;
    }
    // Casting const away is sound here, since this overload is chosen only for a map that is not
    // const.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    // The value of a key that must be present; throws otherwise.
    const Value& At(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        // fmt does not format a scoped enum by itself, so its number is shown.
        if constexpr (std::is_enum_v<Key>)
            throw std::out_of_range(fmt::format("no entry for the key {}", static_cast<int>(key)));
        else
            throw std::out_of_range(fmt::format("no entry for the key {}", key));
    }
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    bool Contains(const Key& key) const { return positions.contains(key); }

    bool Remove(const Key& key) {
        const auto position = positions.find(key);
        if (position == positions.end()) return false;
        const std::size_t removed = position->second;
        positions.erase(position);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(removed));
        // Entries behind the gap have slid down by one: with index 1 removed, 2 becomes 1. This
        // visits every key, so removal takes linear time.
        for (auto& other : positions)
            if (other.second > removed) --other.second;
        return true;
    }

    int Count() const { return static_cast<int>(entries.size()); }
    bool empty() const { return entries.empty(); }
    void clear() {
        entries.clear();
        positions.clear();
    }

    // Values may be changed while walking, but not keys: the map of positions would not follow.
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
    // Indices rather than pointers, as the vector may reallocate when it grows.
    std::map<Key, std::size_t> positions;
};

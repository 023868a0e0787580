#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"

// The entry of a catalog as a T, made on first use and kept for good. Throws AssetError.
template <class T, class Make>
const T& CachedEntry(const char* folder, std::string_view name, Make make) {
    static std::map<std::string, T, std::less<>> cache;
    if (const auto found = cache.find(name); found != cache.end()) return found->second;
    return cache.emplace(name, make(Assets::Catalog(folder).Get(name))).first->second;
}

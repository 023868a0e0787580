/*
 * Reads asset names from data, null as an empty name, and reports the others to the one watcher,
 * if set.
 */
#include "engine/assets/AssetName.h"

namespace {

std::function<void(AssetKind, const Data&)> nameWatcher;

}  // namespace

void WatchAssetNames(std::function<void(AssetKind, const Data&)> watcher) {
    nameWatcher = std::move(watcher);
}

std::string ReadAssetName(AssetKind kind, const Data& data) {
    std::string name = data.IsNull() ? "" : data.AsText();
    if (nameWatcher && !name.empty()) nameWatcher(kind, data);
    return name;
}

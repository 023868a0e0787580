#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/Data.h"

enum class AssetKind { Picture, Sound, Text, Template, Model, Effect };

// The name of an asset, used like any string. Its type lets `zorvek-dev check` follow every name in the data.
template <AssetKind Kind>
struct AssetName : std::string {
    using std::string::string;
    AssetName() = default;
    AssetName(std::string name) : std::string(std::move(name)) {}
};

using Picture = AssetName<AssetKind::Picture>;
using SoundName = AssetName<AssetKind::Sound>;
using TextKey = AssetName<AssetKind::Text>;
using ModelName = AssetName<AssetKind::Model>;
using EffectName = AssetName<AssetKind::Effect>;

// The watcher, if there is one, hears of every name that is read from data.
void WatchAssetNames(std::function<void(AssetKind, const Data& name)> watcher);
std::string ReadAssetName(AssetKind kind, const Data& data);

template <AssetKind Kind>
void Read(const Data& data, AssetName<Kind>& name) {
    name = ReadAssetName(Kind, data);
}

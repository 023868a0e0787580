// Fills a value from asset data, or throws AssetError. Overload Read to make a type of your own readable; a struct
// with a Describe function (Schema.h) is readable as it is.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "base/EnumNames.h"
#include "base/Math.h"
#include "base/OrderedMap.h"
#include "engine/assets/AssetName.h"
#include "engine/assets/Data.h"

inline void Read(const Data& data, Data& value) {
    value = data;
}
inline void Read(const Data& data, bool& value) {
    value = data.AsBool();
}
inline void Read(const Data& data, int& value) {
    value = data.AsInt();
}
inline void Read(const Data& data, float& value) {
    value = data.AsFloat();
}
inline void Read(const Data& data, double& value) {
    value = data.AsNumber();
}
inline void Read(const Data& data, std::string& value) {
    value = data.AsText();
}

// "1 2 3" or [1, 2, 3]; one number stands for all of them.
void Read(const Data& data, Vec2& value);
void Read(const Data& data, Vec3& value);
void Read(const Data& data, Vec4& value);
// Pitch, yaw and roll in degrees.
void Read(const Data& data, Quat& value);
// "#rgb", "#rrggbb", "#rrggbbaa", or three or four numbers.
void Read(const Data& data, Color& value);

int ReadEnum(const Data& data, std::span<const std::string_view> names);

// By a member's name or by number.
template <class Enum>
    requires std::is_enum_v<Enum>
void Read(const Data& data, Enum& value) {
    value = static_cast<Enum>(ReadEnum(data, EnumDetail::Names<Enum>));
}

// The items of a list, where a list of numbers may be a curve: {"from": 1, "to": 9, "count": 5, "power": 2, "round":
// 1}.
List<Data> ReadItems(const Data& data, bool mayBeCurve);

template <class T>
T Read(const Data& data) {
    T value{};
    Read(data, value);
    return value;
}

template <class T>
void Read(const Data& data, List<T>& list) {
    list.clear();
    for (const Data& item : ReadItems(data, std::is_arithmetic_v<T>)) list.push_back(Read<T>(item));
}

template <class T>
void Read(const Data& data, std::optional<T>& value) {
    value = data.IsNull() ? std::nullopt : std::optional(Read<T>(data));
}

template <class Key, class Value>
void Read(const Data& data, OrderedMap<Key, Value>& map) {
    for (const auto& [key, value] : data.Members()) Read(value, map[Read<Key>(Data(key).At(value.where))]);
}

#pragma once

#include <functional>
#include <string>

#include "engine/animation/Easing.h"
#include "engine/assets/Data.h"
#include "engine/scene/Node.h"

// The keys by which a clip drives one field of a node or of a component.
class Track {
public:
    // Up to four numbers, which blend, or a text or a truth value, which changes at its key.
    struct Value {
        Data ToData() const;
        Value Towards(const Value& other, float share) const;
        bool operator==(const Value&) const = default;

        Vec4 numbers{0};
        int count = 0;
        std::string text;
    };

    using Writer = std::function<void(const Data&)>;

    // `target` is "field", "Path:field" or "Path:Class.field". Throws AssetError.
    Track(const std::string& target, const Data& keyList);

    const std::string& Target() const { return target; }
    float Length() const { return keys.back().time; }
    Value At(float time) const;
    // What sets the field on each node that the path names, starting from `node`. Throws AssetError.
    List<Writer> Bind(Node& node) const;

private:
    struct Key {
        float time;
        Value value;
        Easing easing;
    };

    std::string target;
    Where where;
    List<Key> keys;
};

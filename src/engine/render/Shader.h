#pragma once

#include <string>
#include <string_view>

#include "base/OrderedMap.h"
#include "engine/scene/Schema.h"

// An entry of assets/shaders: how a kind of surface is drawn, and the values that its materials may set.
struct Shader {
    // Where it is drawn: in front of what is already there, only where that hides it, or both.
    enum class Shown { InFront, Behind, Always };

    static void Describe(Schema<Shader>& schema);
    // Throws AssetError when the entry is missing or wrong.
    static const Shader& Named(std::string_view name);

    std::string name;
    std::string vertex = "world.vert";
    std::string fragment;
    List<std::string> features;  // defined for the preprocessor
    int order = 0;
    bool blends = false;
    Shown shown = Shown::InFront;
    bool outline = false;
    // It depends on nothing but the view and its values, so while they stay, a picture of it is kept and copied.
    bool isKept = false;
    // Up to four values that each corner carries in its normal and glow instead of the draw, so that surfaces that
    // differ only in them share one draw.
    List<std::string> cornerValues;
    OrderedMap<std::string, float> values;
    OrderedMap<std::string, Color> colors;
    OrderedMap<std::string, std::string> textures;
};

#pragma once

#include <string>

#include "engine/scene/Schema.h"

// What assets/input.json says.
struct InputBindings {
    using Keys = List<std::string>;

    struct Stick {
        static void Describe(Schema<Stick>& schema);

        std::string x, y;  // the names of its axes
        std::string pad;
        Keys up, down, left, right;
        Keys pointsWhile;
    };

    static void Describe(Schema<InputBindings>& schema);
    static const InputBindings& Get();

    OrderedMap<std::string, Stick> sticks;
    OrderedMap<std::string, Keys> buttons;
    OrderedMap<std::string, List<std::string>> hints;  // for a keyboard and for a pad
};

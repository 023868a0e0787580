/*
 * Maps the fields of input.json onto sticks, buttons and hints, and keeps one shared copy of the
 * result.
 */
#include "engine/input/InputBindings.h"

#include "engine/assets/Assets.h"

void InputBindings::Stick::Describe(Schema<Stick>& schema) {
    schema.Field("x", &Stick::x)
        .Field("y", &Stick::y)
        .Field("pad", &Stick::pad)
        .Field("up", &Stick::up)
        .Field("down", &Stick::down)
        .Field("left", &Stick::left)
        .Field("right", &Stick::right)
        .Field("pointsWhile", &Stick::pointsWhile);
}

void InputBindings::Describe(Schema<InputBindings>& schema) {
    schema.Field("sticks", &InputBindings::sticks)
        .Field("buttons", &InputBindings::buttons)
        .Field("hints", &InputBindings::hints);
}

const InputBindings& InputBindings::Get() {
    // Read on the first call and kept until the program ends, so references to it, such as the one
    // Input holds, stay valid. If reading throws, the next call tries again.
    static const auto bindings = Read<InputBindings>(Assets::ReadJson("input.json"));
    return bindings;
}

/*
 * Turns a finger's place into a tilt for Input; press, drag and release all end in Tilt, so knob
 * and stick agree.
 */
#include "engine/input/TouchStick.h"

#include "engine/input/Input.h"

REGISTER_CLASS(TouchStick);

void TouchStick::Describe(Schema<TouchStick>& schema) {
    schema.Extends<Control>()
        .Field("stick", &TouchStick::stick)
        .Field("holds", &TouchStick::holds)
        .Field("reach", &TouchStick::reach)
        .Field("knob", &TouchStick::knob);
}

void TouchStick::OnPress(Vec2 point) {
    if (!holds.empty()) Engine::Use<Input>().SetKey(holds, true);
    OnDrag(point);
}

void TouchStick::OnDrag(Vec2 point) {
    // With a reach of 70, a finger 35 from the centre tilts by 0.5; at 140 the 2 is cut to 1.
    const Vec2 tilt = (point - Box().Center()) / reach;
    Tilt(Length(tilt) > 1 ? Normalized(tilt) : tilt);
}

void TouchStick::OnRelease(bool) {
    if (!holds.empty()) Engine::Use<Input>().SetKey(holds, false);
    Tilt(Vec2(0));
}

void TouchStick::Tilt(Vec2 tilt) {
    Engine::Use<Input>().SetStick(stick, {tilt.x, -tilt.y});
    if (knob) knob->SetOffset(tilt * reach);
}

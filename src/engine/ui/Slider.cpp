/*
 * Holds a share from 0 to 1 and shows it as the fill of `bar`; presses and drags set it from the
 * point's place along the padded track.
 */
#include "engine/ui/Slider.h"

REGISTER_CLASS(Slider);

void Slider::Describe(Schema<Slider>& schema) {
    schema.Extends<Control>()
        .Field("value", &Slider::value)
        .Field("bar", &Slider::bar)
        .Field("on-change", &Slider::onChange);
}

void Slider::SetValue(float newValue) {
    // A track of no width can yield 0 / 0, and NaN would differ from itself and fire every time.
    newValue = std::isnan(newValue) ? 0 : Clamp01(newValue);
    if (std::exchange(value, newValue) == newValue) return;
    ShowValue();
    onChange.Fire(value);
}

void Slider::OnDrag(Vec2 point) {
    const Rect track = Box().Shrunk(padding);
    SetValue((point.x - track.corner.x) / track.size.x);
}

void Slider::ShowValue() {
    if (bar) bar->SetFill(value);
}

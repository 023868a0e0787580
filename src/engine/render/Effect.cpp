/*
 * Loads effects from their catalog entries. The Describe methods tie field names to members, and
 * Named checks what was read and fills in the fields derived from the layers before the entry is
 * handed over. A LifeCurve is read as a plain list and later sampled by progress.
 */
#include "engine/render/Effect.h"

#include "engine/render/CatalogCache.h"

// With values 0, 1, 0 and progress 0.75 the place is 1.5, halfway from the second value to the
// third, which gives 0.5. At progress 1 the index is already the last, so the next one is held
// back to stay in range.
float LifeCurve::At(float progress) const {
    const float place = Clamp01(progress) * float(values.Count() - 1);
    const int index = int(place);
    return Lerp(values[index], values[std::min(index + 1, values.Count() - 1)], place - float(index));
}

void Read(const Data& data, LifeCurve& curve) {
    Read(data, curve.values);
    // At reads an element whatever the progress, so it cannot work on an empty list.
    if (curve.values.empty()) data.Expected("at least one number");
}

void EffectLayer::Describe(Schema<EffectLayer>& schema) {
    using L = EffectLayer;
    schema.Field("form", &L::form).Field("sprite", &L::sprite).Field("model", &L::model);
    schema.Field("color", &L::color).Field("endColor", &L::endColor).Field("additive", &L::additive);
    schema.Field("count", &L::count).Field("rate", &L::rate).Field("delay", &L::delay).Field("life", &L::life);
    schema.Field("from", &L::from).Field("at", &L::at).Field("radius", &L::radius).Field("leftBehind", &L::leftBehind);
    schema.Field("direction", &L::direction).Field("spread", &L::spread).Field("speed", &L::speed);
    schema.Field("outward", &L::outward)
        .Field("drag", &L::drag)
        .Field("gravity", &L::gravity)
        .Field("orbit", &L::orbit);
    schema.Field("size", &L::size).Field("length", &L::length).Field("width", &L::width).Field("arc", &L::arc);
    schema.Field("taper", &L::taper).Field("turn", &L::turn).Field("angle", &L::angle).Field("spin", &L::spin);
    schema.Field("grow", &L::grow).Field("fade", &L::fade);
}

void Effect::Describe(Schema<Effect>& schema) {
    schema.Field("color", &Effect::color).Field("scale", &Effect::scale).Field("duration", &Effect::duration);
    schema.Field("loops", &Effect::loops).Field("layers", &Effect::layers);
}

const Effect& Effect::Named(std::string_view name) {
    return CachedEntry<Effect>("effects", name, [](const Data& entry) {
        Effect effect = Read<Effect>(entry);
        if (effect.loops && effect.duration <= 0) entry.Fail("a loop needs a duration");
        for (const EffectLayer& layer : effect.layers) {
            if (layer.rate > 0 && layer.IsSteady()) entry.Fail("a layer with a rate needs a life");
            effect.longestLife = std::max(effect.longestLife, layer.life.y);
            // A burst with delay 0.5 and lives up to 2 ends at 2.5; a layer with a rate has no
            // such end and is left out.
            if (layer.rate <= 0) effect.burstEnd = std::max(effect.burstEnd, layer.delay + layer.life.y);
            effect.leavesBehind |= layer.leftBehind;
            effect.needsBody |= layer.from == EffectLayer::Source::Body || layer.form == EffectLayer::Form::Shell;
        }
        return effect;
    });
}

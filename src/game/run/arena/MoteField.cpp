#include "game/run/arena/MoteField.h"

#include "base/Random.h"
#include "engine/render/DrawList.h"

REGISTER_CLASS(MoteField);

namespace {

constexpr int MoteCount = 70;
constexpr Vec3 Volume{60, 12, 48};  // repeats without end; the copy round the camera's focus is drawn
constexpr float Sway = 0.7f;
constexpr float SwayPhaseSpread = 40;  // so that neighbours do not sway in step
constexpr float SlowestPace = 0.6f, FastestPace = 1.4f;
constexpr float EdgeFade = 6;      // a mote fades out over the outer sixth of the volume, so none pops at the seam
constexpr float SpinSpread = 200;  // degrees a second, between the fastest turning either way
constexpr float PushRadius = 3;

}  // namespace

void MoteField::Look::Describe(Schema<Look>& schema) {
    schema.Field("sprite", &Look::sprite).Field("color", &Look::color).Field("size", &Look::size);
    schema.Field("additive", &Look::additive).Field("drift", &Look::drift);
}

Vec3 MoteField::PushedAside(Vec3 position) const {
    Vec3 push{};
    for (const Ref<Node>& affector : affectors) {
        const Vec3 away = affector ? position - affector->Position() : Vec3();
        if (LengthSquared(away) < PushRadius * PushRadius) push += Normalized(away) * (PushRadius - Length(away));
    }
    return position + push;
}

void MoteField::Draw(DrawList& list) {
    const View& view = list.GetView();
    const Vec3 corner = view.Focus() - Level(Volume) / 2.0f;
    const float time = float(Time::Now());
    RandomStream random;
    for (int mote = 0; mote < MoteCount; ++mote) {
        const Vec3 seed{random.Fraction(), random.Fraction(), random.Fraction()};
        const float pace = random.Uniform(SlowestPace, FastestPace);
        const Vec3 free =
            seed * Volume + look.drift * pace * time + glm::sin(seed * SwayPhaseSpread + time * pace) * Sway;
        const Vec3 place = glm::fract((free - corner) / Volume);

        const Vec3 edge = glm::min(place, 1.0f - place);
        const float opacity = Clamp01(std::min({edge.x, edge.y, edge.z}) * EdgeFade);
        const Quat facing = view.rotation * AroundAxis(Axis::Forward, (seed.x - 0.5f) * SpinSpread * time);
        const float half = look.size * pace / 2;
        list.AddSprite(look.sprite, PushedAside(corner + place * Volume), facing * Axis::Right * half,
                       facing * Axis::Up * half, {look.color.WithAlpha(look.color.a * opacity), look.additive});
    }
}

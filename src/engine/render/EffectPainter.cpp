/*
 * Rebuilds the particles of an effect from its seed and age, keeping nothing between frames. Paint
 * gives each layer a seed, PaintLayer finds the waves that can still be alive, and PaintParticle
 * draws one particle's values, has Move place it and passes it to the painter of its form, which
 * adds sprites, ribbons or shells to the list. A particle takes its random numbers from one stream
 * in a fixed order, so adding, removing or swapping a draw changes those after it.
 */
#include "engine/render/EffectPainter.h"

#include "base/Random.h"
#include "engine/model/Model.h"
#include "engine/render/TrailPath.h"

using Form = EffectLayer::Form;
using Source = EffectLayer::Source;

// Lasts for a single PaintParticle call. Position and velocity are in world space.
struct EffectPainter::Particle {
    const EffectLayer& layer;
    float age = 0;
    Vec3 position{};
    Vec3 heading{};  // in the effect's space
    Vec3 velocity{};
    float size = 0;
    float length = 0;
    float angle = 0;
    Tint tint;

    // A direction of the particle's own, spun about `axis` and then turned as the layer is.
    Vec3 Turned(Vec3 direction, Vec3 axis = Axis::Up) const {
        return FromEuler(layer.turn) * (AroundAxis(axis, angle) * direction);
    }
};

namespace {

// A full turn at full detail needs 360 / 9 steps and one rung more to close it, which makes 41.
constexpr int MaxRungs = 41;
constexpr float DegreesPerRung = 9;
constexpr int BoltRungs = 11;
constexpr float BoltFlickerRate = 18;
constexpr float FaintestSeen = 0.004f;

float Draw(RandomStream& random, Vec2 range) {
    return random.Uniform(range.x, range.y);
}

// The salt is multiplied before the xor, so neighbouring indices give seeds far apart. A salt of 0
// would leave the seed as it is, which is why layers and particles are counted from 1.
std::uint64_t Mix(std::uint64_t seed, std::uint64_t salt) {
    return RandomStream(seed ^ salt * 0x9e3779b97f4a7c15).Bits();
}

// `spread` is the angle in degrees from the axis to the cone's edge: 0 gives the axis itself and
// 180 the whole sphere. Drawing the cosine evenly, not the angle, keeps directions from crowding
// around the axis.
Vec3 InCone(RandomStream& random, Vec3 axis, float spread) {
    const float along = random.Uniform(std::cos(glm::radians(spread)), 1);
    const float around = random.Uniform(0, 2 * Pi);
    // Rounding can carry the square just past 1, and a negative root would spoil the position.
    const float aside = std::sqrt(std::max(0.0f, 1 - along * along));
    const Vec3 forward = Normalized(axis);
    // Crossing with the up axis fails for a nearly upright cone, and upright is the default
    // direction, so another axis steps in there.
    const Vec3 right = Normalized(glm::cross(forward, std::abs(forward.y) < 0.9f ? Axis::Up : Axis::Right));
    return forward * along + (right * std::cos(around) + glm::cross(forward, right) * std::sin(around)) * aside;
}

// In the effect's space. Sphere and Circle start on the surface or rim, Disc anywhere inside;
// Point and Body give zero, and Move finds the body's vertex later.
Vec3 StartOffset(RandomStream& random, const EffectLayer& layer) {
    switch (layer.from) {
        case Source::Sphere: return InCone(random, Axis::Up, 180) * layer.radius;
        case Source::Circle: return FromYaw(random.Uniform(0, 360)) * Axis::Forward * layer.radius;
        case Source::Disc: {
            const Vec2 point = random.InCircle() * layer.radius;
            return {point.x, 0, point.y};
        }
        default: return {};
    }
}

}  // namespace

void EffectPainter::Paint() const {
    for (int index = 0; index < effect.layers.Count(); ++index) PaintLayer(effect.layers[index], Mix(seed, index + 1));
}

void EffectPainter::PaintLayer(const EffectLayer& layer, std::uint64_t layerSeed) const {
    // PaintForm uses the body of a shell without testing it again.
    if (!body && layer.form == Form::Shell) return;
    // Particles come in waves: one at a time for a rate, all at once for a burst, which a loop repeats.
    const bool repeats = layer.rate > 0 || (effect.loops && !layer.IsSteady());
    const float period = layer.rate > 0 ? 1 / layer.rate : duration;
    const float elapsed = age - layer.delay;
    // Skips waves that even the longest life cannot have kept. With rate 4, no delay, lives up to
    // 1 and age 2.1, the first is ceil(1.1 / 0.25) = 5 and the last floor(2.1 / 0.25) = 8.
    const int firstWave = repeats ? std::max(0, CeilToInt((elapsed - layer.life.y) / period)) : 0;
    // Births stop at emissionEnd, while waves already out live on because firstWave follows the
    // true age.
    const int lastWave = repeats ? FloorToInt((std::min(age, emissionEnd) - layer.delay) / period) : 0;
    if (elapsed < 0) return;
    // The number wave * count + index belongs to one particle for good, so it keeps its seed in
    // each frame that it lives through.
    for (int wave = firstWave; wave <= lastWave; ++wave)
        for (int index = 0; index < layer.count; ++index)
            PaintParticle(layer, Mix(layerSeed, wave * layer.count + index + 1), layer.delay + float(wave) * period);
}

void EffectPainter::PaintParticle(const EffectLayer& layer, std::uint64_t particleSeed, float birth) const {
    RandomStream random(particleSeed);
    Particle particle{layer, age - birth};
    float progress = 0;
    float opacity = 1;
    if (layer.IsSteady()) {
        // Without a duration there is nothing to measure against, and the curves and end colour
        // stay at their last value.
        progress = duration > 0 ? particle.age / duration : 1;
        if (effect.loops) progress = glm::fract(progress);
        // Stays at 1 until the emission ends; 0.05 seconds later it is 1 - 0.05 / 0.15, about
        // 0.67.
        opacity = Clamp01(1 - (age - emissionEnd) / SteadyFade);
    } else {
        progress = particle.age / Draw(random, layer.life);
        // PaintLayer chose the waves by the longest life, so one that drew a shorter life may be
        // over already.
        if (progress >= 1) return;
    }

    Color shade = layer.color.value_or(color);
    if (layer.endColor) shade = Lerp(shade, *layer.endColor, progress);
    particle.tint = {shade.WithAlpha(shade.a * opacity * layer.fade.At(progress)), layer.additive};
    if (particle.tint.color.a < FaintestSeen) return;

    particle.size = Draw(random, layer.size) * layer.grow.At(progress);
    particle.length = Draw(random, layer.length);
    particle.angle = Draw(random, layer.angle);
    particle.angle += Draw(random, layer.spin) * particle.age;
    Move(particle, random, birth);
    PaintForm(particle, random);
}

// Solves the motion for the particle's age directly instead of stepping it, so any moment can be
// painted without those before it.
void EffectPainter::Move(Particle& particle, RandomStream& random, float birth) const {
    const EffectLayer& layer = particle.layer;
    const float time = particle.age;
    const Vec3 start = StartOffset(random, layer);
    const Vec3 aim = InCone(random, layer.direction, layer.spread);
    Vec3 launch = aim * Draw(random, layer.speed);
    launch += Normalized(start) * Draw(random, layer.outward);

    const float speedLeft = std::exp(-layer.drag * time);
    // The distance covered under drag is the integral of the fading speed. With drag 2 after 1
    // second, 0.135 of the speed is left and the way is that of 0.43 seconds at full speed. Zero
    // drag would divide by zero.
    const float travelTime = layer.drag > 0 ? (1 - speedLeft) / layer.drag : time;
    const Quat orbit = FromYaw(layer.orbit * time);
    const Vec3 offset = orbit * (start + launch * travelTime);
    // The speed gained by falling, kept in world space so that turning the effect does not tilt
    // it. The position below takes half of it times the age: gravity 10 for 2 seconds gives speed
    // 20 and a drop of 20.
    const Vec3 fall = Axis::Up * (-layer.gravity * scale.y * time);

    // A particle left behind starts from where the effect was at its birth; others move along with
    // the effect.
    Vec3 origin = layer.leftBehind && path && !path->IsEmpty() ? path->At(birth) : position;
    // The draw repeats each frame, so a particle stays with its vertex as the body moves.
    if (layer.from == Source::Body && body) origin = body->VertexAt(random.Below(int(body->mesh.vertices.size())));
    particle.position = origin + ToWorld(layer.at + offset) + fall * (time / 2);
    particle.heading = orbit * aim;
    // The sideways speed of the orbit, in radians as a velocity needs. Streaks point along the
    // sum.
    const Vec3 swirl = glm::cross(Axis::Up, offset) * glm::radians(layer.orbit);
    particle.velocity = ToWorld(orbit * launch * speedLeft + swirl) + fall;
}

void EffectPainter::PaintForm(const Particle& particle, RandomStream& random) const {
    const EffectLayer& layer = particle.layer;
    const float half = particle.size / 2;
    switch (layer.form) {
        case Form::Sprite:
        case Form::Streak: return PaintSprite(particle);
        case Form::Ring:
        case Form::Tube: return PaintRound(particle);
        case Form::Beam:
        case Form::Bolt: return PaintBeam(particle, random);
        case Form::Flat:
            return list.AddSprite(layer.sprite, particle.position, ToWorld(particle.Turned(Axis::Right) * half),
                                  ToWorld(particle.Turned(Axis::Forward) * half), particle.tint);
        case Form::Wall:
            return list.AddSprite(layer.sprite, particle.position,
                                  ToWorld(particle.Turned(Axis::Right, Axis::Forward) * half),
                                  ToWorld(particle.Turned(Axis::Up, Axis::Forward) * half), particle.tint);
        case Form::Model: {
            const Quat turn = rotation * FromEuler(layer.turn) * FromYaw(particle.angle);
            const PlacedMesh placed{Model::Named(layer.model).mesh,
                                    Compose(particle.position, turn, scale * particle.size)};
            return list.AddShell(placed, particle.tint, 0);
        }
        // A shell takes the body's own placement, so where Move put the particle does not matter,
        // and its size is the swell.
        case Form::Shell: return list.AddShell(*body, particle.tint, particle.size);
    }
}

void EffectPainter::PaintSprite(const Particle& particle) const {
    const View& view = list.GetView();
    const float half = particle.size / 2 * scale.x;
    const Quat facing = view.rotation * AroundAxis(Axis::Forward, particle.angle);
    Vec3 right = facing * Axis::Right * half;
    Vec3 up = facing * Axis::Up * half;
    if (particle.layer.form == Form::Streak) {
        const Vec3 along = Normalized(IsZero(particle.velocity) ? rotation * particle.heading : particle.velocity);
        right = along * (half * particle.length);
        // Square to both the travel and the line of sight, so the streak turns its broad side to
        // the eye.
        up = Normalized(glm::cross(along, view.eye - particle.position)) * half;
    }
    // Drawn nearer and smaller it looks the same, but is not cut by the floor or by the body that it sits in.
    const float nearer = std::max(0.5f, 1 - half / Distance(view.eye, particle.position));
    // With half 1 at distance 10 the factor is 0.9: the sprite sits at distance 9 at 0.9 of its
    // size. The lower limit of 0.5 keeps a close one from reaching the eye.
    list.AddSprite(particle.layer.sprite, view.eye + (particle.position - view.eye) * nearer, right * nearer,
                   up * nearer, particle.tint);
}

// A ring lies flat and a tube stands up; less than a full turn of either tapers to points, which makes a slash.
void EffectPainter::PaintRound(const Particle& particle) const {
    const EffectLayer& layer = particle.layer;
    const float radius = particle.size / 2;
    // The bound takes the wider rim plus the full height, and the length of the scale is at least
    // its largest part.
    if (!list.GetView().Sees(particle.position,
                             (radius * std::max(layer.taper, 1.0f) + particle.length) * Length(scale)))
        return;
    const Vec3 right = ToWorld(particle.Turned(Axis::Right));
    const Vec3 up = ToWorld(particle.Turned(Axis::Up));
    const Vec3 forward = ToWorld(particle.Turned(Axis::Forward));

    const float detail = radius * scale.x > 3 ? 1 : 0.6f;
    // A large full ring gets 41 rungs and a small one 360 * 0.6 / 9 + 1 = 25. The upper limit is
    // also the size of the array.
    const int count = std::clamp(int(layer.arc * detail / DegreesPerRung) + 1, 9, MaxRungs);
    DrawList::Rung rungs[MaxRungs];
    for (int i = 0; i < count; ++i) {
        const float along = float(i) / float(count - 1);
        const float turn = glm::radians((along - 0.5f) * layer.arc);
        // Zero at both ends of a slash and 1 in its middle; a full turn keeps 1 so that its ends
        // meet.
        const float thickness = layer.arc < 360 ? std::sin(along * Pi) : 1;
        const Vec3 spoke = (right * std::sin(turn) + forward * std::cos(turn)) * radius;
        // A ring's inner edge is drawn in by its width, to 0.7 of the radius for 0.3. A tube keeps
        // its foot at the radius and moves its top by taper and length.
        if (layer.form == Form::Ring)
            rungs[i] = {particle.position + spoke, particle.position + spoke * (1 - layer.width * thickness),
                        particle.tint};
        else
            rungs[i] = {
                particle.position + spoke * glm::mix(1.0f, layer.taper, thickness) + up * (particle.length * thickness),
                particle.position + spoke, particle.tint};
    }
    list.AddRibbon(layer.sprite, std::span(rungs, count));
}

// A bolt is a beam whose joints jump aside, anew many times a second.
void EffectPainter::PaintBeam(const Particle& particle, RandomStream& random) const {
    const EffectLayer& layer = particle.layer;
    const Vec3 reach = ToWorld(particle.heading * particle.length);
    if (!list.GetView().Sees(particle.position, Length(reach))) return;

    // The first seed is the same in each frame and the count of flickers changes 18 times a
    // second, so the joints hold still in between.
    RandomStream flicker(Mix(random.Bits(), std::uint64_t(particle.age * BoltFlickerRate)));
    DrawList::Rung rungs[BoltRungs];
    for (int i = 0; i < BoltRungs; ++i) {
        const float along = float(i) / (BoltRungs - 1);
        const bool isEnd = i == 0 || i == BoltRungs - 1;
        Vec3 point = particle.position + reach * along;
        // The ends stay put, so a bolt still starts and lands where a beam would.
        if (layer.form == Form::Bolt && !isEnd) point += flicker.InSphere() * (layer.width * scale.x);
        const float width = particle.size * scale.x * glm::mix(1.0f, layer.taper, along) * (isEnd ? 0.25f : 1);
        rungs[i] = list.FacingRung(point, reach, width, particle.tint);
    }
    list.AddRibbon(layer.sprite, rungs);
}

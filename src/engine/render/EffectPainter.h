#pragma once

#include <cstdint>

#include "engine/render/DrawList.h"
#include "engine/render/Effect.h"

class RandomStream;
class TrailPath;

// Adds one moment of a playing effect to a list. The same moment always gives the same picture.
struct EffectPainter {
    // How long steady layers take to fade once the emission has ended.
    static constexpr float SteadyFade = 0.15f;

    void Paint() const;

    DrawList& list;
    const Effect& effect;
    Color color;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    float age;
    float duration;
    float emissionEnd;
    std::uint64_t seed;
    const PlacedMesh* body = nullptr;
    const TrailPath* path = nullptr;  // its times count from the effect's start

private:
    struct Particle;

    void PaintLayer(const EffectLayer& layer, std::uint64_t layerSeed) const;
    void PaintParticle(const EffectLayer& layer, std::uint64_t particleSeed, float birth) const;
    void Move(Particle& particle, RandomStream& random, float birth) const;
    void PaintForm(const Particle& particle, RandomStream& random) const;
    void PaintSprite(const Particle& particle) const;
    void PaintRound(const Particle& particle) const;
    void PaintBeam(const Particle& particle, RandomStream& random) const;
    Vec3 ToWorld(Vec3 offset) const { return rotation * (offset * scale); }
};

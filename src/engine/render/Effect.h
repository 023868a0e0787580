#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"

// Values spread evenly over a particle's life, with straight lines between them.
struct LifeCurve {
    float At(float progress) const;

    List<float> values{1};
};
void Read(const Data& data, LifeCurve& curve);

// One kind of particle in an effect. Each Vec2 is a range to draw from. docs/effects.md explains the fields.
struct EffectLayer {
    enum class Form { Sprite, Streak, Flat, Wall, Ring, Tube, Beam, Bolt, Model, Shell };
    enum class Source { Point, Sphere, Circle, Disc, Body };

    static void Describe(Schema<EffectLayer>& schema);
    // A steady particle has no life of its own: it lasts while the effect plays.
    bool IsSteady() const { return life.y <= 0; }

    Form form = Form::Sprite;
    Sprite sprite = Sprite::Named("glow");
    ModelName model;
    std::optional<Color> color;  // none for the effect's
    std::optional<Color> endColor;
    float additive = 0.6f;

    int count = 1;
    float rate = 0;
    float delay = 0;
    Vec2 life{0};

    Source from = Source::Point;
    Vec3 at{0};
    float radius = 1;
    bool leftBehind = false;

    Vec3 direction{0, 1, 0};
    float spread = 0;
    Vec2 speed{0};
    Vec2 outward{0};
    float drag = 0;
    float gravity = 0;
    float orbit = 0;

    Vec2 size{1};
    Vec2 length{1};
    float width = 0.3f;
    float arc = 360;
    float taper = 1;
    Vec3 turn{0};
    Vec2 angle{0};
    Vec2 spin{0};
    LifeCurve grow;
    LifeCurve fade;
};

// An entry of assets/effects: layers of particles that play together.
struct Effect {
    static void Describe(Schema<Effect>& schema);
    // Throws AssetError when the entry is missing or wrong.
    static const Effect& Named(std::string_view name);

    Color color;
    float scale = 1;
    float duration = 0;
    bool loops = false;
    List<EffectLayer> layers;

    // Worked out from the layers.
    float longestLife = 0;  // of any particle
    float burstEnd = 0;     // when the last particle of a burst is gone
    bool leavesBehind = false;
    bool needsBody = false;
};

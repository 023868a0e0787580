#pragma once

#include "engine/render/View.h"
#include "engine/scene/Component.h"

enum class ShakePreset { Low, Medium, High, Explosion };

// Jolts the picture of the Camera on its node. Shakes do not add up: a stronger one replaces a weaker.
class CameraShaker : public Component {
public:
    static void Describe(Schema<CameraShaker>& schema);

    void Shake(ShakePreset preset);
    // How far the picture swings now, in degrees.
    float Strength() const;
    View Shaken(View view) const;

private:
    struct Jolt {
        static void Describe(Schema<Jolt>& schema);

        float degrees = 0;
        float seconds = 1;
    };

    List<Jolt> presets{{0.12f, 0.12f}, {0.3f, 0.2f}, {0.55f, 0.3f}, {0.9f, 0.5f}};
    Jolt current;
    double startTime = 0;
};

#pragma once

#include <string>

#include "engine/scene/Component.h"

// A damage number: it appears above where it was placed, a little off so that two never coincide, and soon hides.
class FloatingText : public Component {
public:
    // The key of the reuse pool, which the scene's UI hub makes.
    static constexpr const char* PoolKey = "DAMAGETEXT";

    static void Describe(Schema<FloatingText>& schema);
    static void Show(Vec3 position, const std::string& text, Color color, int fontSize);

private:
    void OnShow() override;

    float DelayTime = 1;
    float unitsPerPoint = 0.04f;
    Vec3 Offset{0, 5, 0};
    Vec3 RandomizeIntensity{0.5f, 0.2f, 0.5f};
};

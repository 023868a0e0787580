#pragma once

#include "engine/scene/Component.h"

class Material;

// A fighter's vital bar: a quad whose material draws the fill.
class VitalQuad : public Component {
public:
    static constexpr Color PlainOutline{0, 0, 0, 1};

    void SetVitalPercent(float fill);
    float GetVitalPercent() const;
    void SetOutline(float width);
    void SetOutlineColor(Color color);
    void SetArc(int degrees);
    void ApplyClip(float clip);
    void SetHPColor(Color high, Color medium, Color low);

private:
    Material& GetMaterial() const;
};

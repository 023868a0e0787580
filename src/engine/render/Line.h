#pragma once

#include "engine/render/Drawable.h"

// A glowing line between two points in the node's space, blending from `color` to `endColor`.
//   <Line from="0 1.75 1" to="0 1.75 20" width="0.15" color="#39d5ff" endColor="#39d5ff00"/>
class Line : public Drawable {
public:
    static void Describe(Schema<Line>& schema);

    void Draw(DrawList& list) override;

    Vec3 from{};
    Vec3 to{0, 0, 1};
    float width = 0.2f;
    Color color;
    std::optional<Color> endColor;
};

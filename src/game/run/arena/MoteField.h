#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

// The specks that drift through the air wherever the camera looks: leaves, snow, embers. They part round the affectors.
class MoteField : public Drawable {
public:
    struct Look {
        static void Describe(Schema<Look>& schema);

        Sprite sprite;
        Color color{1, 1, 1, 0};
        float size = 0.3f;
        float additive = 0.6f;
        Vec3 drift{0, 1, 0};  // units a second
    };

    void Draw(DrawList& list) override;

    Look look;
    List<Ref<Node>> affectors;

private:
    Vec3 PushedAside(Vec3 position) const;
};

/*
 * Carries both end points into world space and adds a ribbon of two rungs that face the eye.
 */
#include "engine/render/Line.h"

#include "engine/render/DrawList.h"

REGISTER_CLASS(Line);

void Line::Describe(Schema<Line>& schema) {
    schema.Field("from", &Line::from).Field("to", &Line::to).Field("width", &Line::width);
    schema.Field("color", &Line::color).Field("endColor", &Line::endColor);
}

void Line::Draw(DrawList& list) {
    constexpr float Additive = 0.6f;
    static const Sprite beam = Sprite::Named("beam");
    const Mat4 matrix = node->DrawMatrix();
    // The points follow the node's scale, but the width is passed on as it stands.
    const Vec3 start = matrix * Vec4(from, 1), end = matrix * Vec4(to, 1);
    const DrawList::Rung rungs[] = {list.FacingRung(start, end - start, width, {color, Additive}),
                                    list.FacingRung(end, end - start, width, {endColor.value_or(color), Additive})};
    list.AddRibbon(beam, rungs);
}

/*
 * Reads a widget's attributes, and measures and moves it in canvas space. The layout itself
 * belongs to the nearest Canvas above, which Bounds asks to lay out before it maps the box through
 * toCanvas.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/Canvas.h"

REGISTER_CLASS(Widget);

void Widget::Describe(Schema<Widget>& schema) {
    schema.Property("size", &Widget::SetExtents)
        .Field("width", &Widget::width)
        .Field("height", &Widget::height)
        .Field("anchor", &Widget::anchorPoint)
        .Field("offset", &Widget::offset)
        .Field("margin", &Widget::margin)
        .Field("floating", &Widget::isFloating)
        .Field("flow", &Widget::flow)
        .Field("align", &Widget::align)
        .Field("padding", &Widget::padding)
        .Field("gap", &Widget::gap)
        .Field("columns", &Widget::columns)
        .Field("opacity", &Widget::opacity)
        .Field("clip", &Widget::clips)
        .Field("solid", &Widget::isSolid)
        .Field("inert", &Widget::isInert)
        .Field("when", &Widget::when)
        .Field("pivot", &Widget::pivot);
}

// A single extent serves both axes, since first and last are then the same. The list must not be
// empty.
void Widget::SetExtents(const List<Extent>& extents) {
    width = extents[0];
    height = extents[extents.Count() - 1];
}

void Widget::SetSize(Vec2 size) {
    SetExtents({{Extent::Kind::Fixed, size.x}, {Extent::Kind::Fixed, size.y}});
}

void Widget::CenterOn(Vec2 point) {
    // Bounds lays the canvas out, so the parent's transform read below is current too.
    const Vec2 distance = point - Bounds().Center();
    const Ref<Widget> parent = node->Parent() ? node->Parent()->GetInParents<Widget>() : nullptr;
    const bool isScaled = parent && !parent->toCanvas.IsCollapsed();
    // The offset is in the parent's space. Under a parent scaled by 2, a distance of 10 adds 5.
    // Only the linear part applies, since a distance has no origin, and a collapsed transform has
    // no inverse.
    offset += isScaled ? parent->toCanvas.Inverse().linear * distance : distance;
}

Rect Widget::Bounds() {
    LayOutCanvas();
    return toCanvas(box);
}

void Widget::LayOutCanvas() {
    if (const Ref<Canvas> canvas = node->GetInParents<Canvas>()) canvas->LayOut();
}

#include "engine/ui/Canvas.h"

#include <ranges>

#include "engine/ui/Layout.h"
#include "engine/ui/Ui.h"
#include "engine/ui/paint/Painter.h"

REGISTER_CLASS(Canvas);

namespace {

// Glows, marks and outlines reach beyond their widget's box.
constexpr float Overhang = 32;

}  // namespace

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Extends<Widget>().Field("order", &Canvas::order);
}

void Canvas::OnShow() {
    List<Canvas*>& canvases = Engine::Use<Ui>().canvases;
    canvases.insert(std::ranges::upper_bound(canvases, order, {}, &Canvas::order), this);
}

void Canvas::OnHide() {
    Engine::Use<Ui>().canvases.Remove(this);
}

void Canvas::LayOut() {
    Layout::Run(*this, Engine::Use<Ui>().CanvasSize());
}

void Canvas::Draw(Painter& painter) {
    LayOut();
    DrawTree(*this, painter);
}

void Canvas::Rehearse(Widget& hidden, Painter& painter) {
    Layout::Run(*this, Engine::Use<Ui>().CanvasSize(), hidden.node);
    const Painter::Look outer = painter.look;
    // A panel that has faded out is painted as it will be once it has faded in.
    const float opacity = std::exchange(hidden.opacity, 1.0f);
    if (const Ref<Widget> above = hidden.node->Parent()->GetInParents<Widget>())
        painter.look.toPixels = painter.look.toPixels * above->toCanvas;
    DrawTree(hidden, painter);
    hidden.opacity = opacity;
    painter.look = outer;
}

void Canvas::DrawTree(Widget& widget, Painter& painter) {
    if (widget.opacity <= 0 || widget.motion.IsCollapsed()) return;
    const Painter::Look outer = painter.look;
    Painter::Look& look = painter.look;
    look.toPixels = look.toPixels * widget.motion;
    look.tint.a *= widget.opacity;

    const bool isInView = !look.toPixels(widget.box.Grown(Overhang)).Overlap(look.clip).IsEmpty();
    if (isInView) widget.Guard([&] { widget.Paint(painter); });
    if (widget.clips) look.clip = look.clip.Overlap(look.toPixels(widget.box));
    if (isInView || !widget.isSolid)
        for (Widget* child : widget.children) DrawTree(*child, painter);
    if (isInView) widget.PaintOver(painter);
    look = outer;
}

Ref<Widget> Canvas::WidgetAt(Vec2 point) {
    LayOut();
    return SearchTree(*this, point);
}

Widget* Canvas::SearchTree(Widget& widget, Vec2 point) {
    if (widget.isInert || widget.toCanvas.IsCollapsed()) return nullptr;
    const Vec2 boxPoint = widget.ToBoxSpace(point);
    if (widget.clips && !widget.box.Contains(boxPoint)) return nullptr;
    for (Widget* child : widget.children | std::views::reverse)
        if (Widget* found = SearchTree(*child, point)) return found;
    return widget.CatchesTouch(boxPoint) ? &widget : nullptr;
}

List<Widget*> Canvas::ShownWidgets() {
    LayOut();
    List<Widget*> widgets = children;
    for (int index = 0; index < widgets.Count(); ++index)
        for (Widget* child : widgets[index]->children) widgets.push_back(child);
    return widgets;
}

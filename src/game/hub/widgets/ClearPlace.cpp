#include "game/hub/widgets/ClearPlace.h"

#include "engine/scene/Component.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace ClearPlace {

namespace {

constexpr float LargePicture = 200 * 200;
constexpr float SmallestCover = 160 * 120;
constexpr float LeastLoss = 60 * 60;  // a short word or a small button is missed as much as a larger one
constexpr float SolidAlpha = 0.9f;
constexpr float SmallPictureWeight = 0.8f, LargePictureWeight = 0.15f;
constexpr float Unseen = 0.05f;              // an opacity below which nothing is read
constexpr float KeepClearCost = 1000;        // times the area of what must stay in view
constexpr float DistanceCost = 1.0f / 8000;  // of the box's area, for each unit away from where it is wanted

// How much of a widget can be seen: what its ancestors fade, and what scrolling rows leave in view.
std::optional<Rect> SeenPart(Widget& widget) {
    const auto text = dynamic_cast<Text*>(&widget);
    Rect box = text ? text->InkBounds() : widget.Bounds();
    float opacity = 1;
    for (Ref<Node> node = widget.node; node; node = node->Parent()) {
        const Ref<Widget> above = node->Get<Widget>();
        if (!above) continue;
        opacity *= above->Opacity();
        if (node != widget.node && node->Get<ScrollView>()) box = box.Overlap(above->Bounds());
    }
    if (opacity < Unseen || box.IsEmpty()) return std::nullopt;
    return box;
}

float WeightOf(Widget& widget) {
    if (const auto text = dynamic_cast<Text*>(&widget)) return text->GetText().empty() ? 0 : 1;
    if (dynamic_cast<Control*>(&widget)) return 1;
    if (const auto image = dynamic_cast<Image*>(&widget); image && !image->GetPicture().empty()) {
        const Vec2 size = widget.Bounds().size;
        return size.x * size.y < LargePicture ? SmallPictureWeight : LargePictureWeight;
    }
    return 0;
}

float Area(const Rect& box) {
    return box.size.x * box.size.y;
}

// A plate that nothing shows through, large enough to be a window or a screen.
bool IsSolidPlate(Widget& widget, const Rect& seen) {
    const auto image = dynamic_cast<Image*>(&widget);
    if (!image || Area(seen) < SmallestCover) return false;
    return image->background.a >= SolidAlpha && (!image->gradient || image->gradient->a >= SolidAlpha);
}

}  // namespace

// Widgets come in the order in which they are painted, so a solid plate hides whatever came before it within its box:
// the screens below the one on top, above all.
List<Content> ShownContent(const Node& except) {
    List<Content> content;
    for (const Ref<Widget>& widget : SceneRoot().GetAllInChildren<Widget>()) {
        if (widget->node->IsWithin(except) || widget->node == &except) continue;
        const std::optional<Rect> seen = SeenPart(*widget);
        if (!seen) continue;
        if (IsSolidPlate(*widget, *seen))
            std::erase_if(content, [&](const Content& below) { return seen->Overlap(below.box) == below.box; });
        if (const float weight = WeightOf(*widget); weight > 0)
            content.push_back({*seen, weight, !dynamic_cast<Image*>(&*widget) || dynamic_cast<Control*>(&*widget)});
    }
    return content;
}

// Words or a control that are cut by the box are lost as wholes; a picture is lost as far as it is covered.
float Covered(const Rect& box, const List<Content>& content) {
    float covered = 0;
    for (const Content& shown : content) {
        const float area = Area(box.Overlap(shown.box));
        if (area > 0) covered += shown.weight * (shown.isWhole ? std::max(Area(shown.box), LeastLoss) : area);
    }
    return covered;
}

Vec2 KeptInside(const Rect& canvas, Vec2 middle, Vec2 size) {
    return glm::min(glm::max(middle, canvas.corner + size / 2.0f), canvas.End() - size / 2.0f);
}

float Cost(const Rect& canvas, Vec2 size, Vec2 middle, Vec2 near, const List<Content>& content,
           const List<Rect>& keepClear) {
    const Rect box{KeptInside(canvas, middle, size) - size / 2.0f, size};
    float cost = Covered(box, content) + DistanceCost * Area(box) * glm::distance(box.Center(), near);
    for (const Rect& spot : keepClear) cost += KeepClearCost * Area(box.Overlap(spot));
    return cost;
}

Vec2 LeastCovering(const Rect& canvas, Vec2 size, const List<Vec2>& middles, Vec2 near, const List<Content>& content,
                   const List<Rect>& keepClear) {
    Vec2 best = KeptInside(canvas, near, size);
    float bestCost = std::numeric_limits<float>::max();
    for (const Vec2 middle : middles)
        if (const float cost = Cost(canvas, size, middle, near, content, keepClear); cost < bestCost) {
            bestCost = cost;
            best = KeptInside(canvas, middle, size);
        }
    return best;
}

}  // namespace ClearPlace

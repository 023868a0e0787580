/*
 * Projects a line of text from its node's place in the world onto the canvas and paints it there.
 * While shown, each text is registered with Ui, which calls Draw newest first with a shared list
 * of taken places. The paragraph is built by the first Draw that needs it and kept until the text
 * changes.
 */
#include "engine/ui/WorldText.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "engine/ui/paint/Painter.h"
#include "engine/ui/text/Font.h"

REGISTER_CLASS(WorldText);

namespace {

constexpr float MadeAtSize = 56;
constexpr float OutlineShare = 0.09f;
constexpr float CapitalsMiddle = 0.33f;  // above the baseline

}  // namespace

void WorldText::Describe(Schema<WorldText>& schema) {
    schema.Property("text", &WorldText::SetText)
        .Field("size", &WorldText::size)
        .Field("color", &WorldText::color)
        .Field("outline", &WorldText::outline)
        .Field("italic", &WorldText::isItalic)
        .Field("gives-way", &WorldText::givesWay);
}

void WorldText::SetText(std::string value) {
    text = std::move(value);
    paragraph.reset();
}

void WorldText::OnShow() {
    // A text that was covered gets a new chance when it is shown again; nothing else clears the
    // flag before that.
    isCovered = false;
    Engine::Use<Ui>().worldTexts.push_back(this);
}

void WorldText::OnHide() {
    // Ui holds a plain pointer, which must not outlast the time that the text is shown.
    Engine::Use<Ui>().worldTexts.Remove(this);
}

void WorldText::Draw(Painter& painter, List<Rect>& taken) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || isCovered) return;
    const View view = camera->GetView();
    const Vec3 middle = view.WorldToScreen(node->DrawPosition());
    // A second point, one letter height up along the camera's own up direction, gives the height
    // on screen at this distance.
    const Vec3 above = view.WorldToScreen(node->DrawPosition() + view.Up() * size * node->WorldScale().y);
    const float height = (above.y - middle.y) * painter.CanvasSize().y;
    if (middle.z < View::Near || height < 1) return;

    if (!paragraph) paragraph.emplace(text, Font::Named(Engine::Use<Ui>().LanguageFont(), true), 0, false);
    const Vec2 center = Vec2(middle.x, 1 - middle.y) * painter.CanvasSize();
    const Vec2 pen = center + Vec2(-paragraph->UnbrokenWidth() / 2, CapitalsMiddle) * height;
    if (givesWay) {
        // The whole line and its outline: capitals alone let two stacked numbers touch.
        const Vec2 extent = Vec2(paragraph->UnbrokenWidth() + 2 * OutlineShare, 1 + 2 * OutlineShare) * height;
        const Rect place{center - extent / 2.0f, extent};
        isCovered = std::ranges::any_of(taken, [&](const Rect& other) { return !place.Overlap(other).IsEmpty(); });
        if (isCovered) return;
        // Only texts that give way are entered, so the others neither block nor are blocked.
        taken.push_back(place);
    }
    painter.PaintLetters(paragraph->Letters(), pen,
                         {&paragraph->GetFont(), height, color, outline, height * OutlineShare, isItalic, MadeAtSize});
}

#include "engine/ui/Ui.h"

#include <ranges>

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WorldText.h"
#include "engine/ui/paint/Painter.h"

namespace {

// Between these shapes the canvas gives a little of both its width and its height.
constexpr float KeepsWidthBelow = 1.5f, KeepsHeightAbove = 1.9f;

}  // namespace

Ui::Ui() {
    Renderer& renderer = Engine::Use<Renderer>();
    SetWindowSize(Vec2(renderer.Width(), renderer.Height()));
    renderer.AddOverlay({[this](int width, int height) { return Prepare(Vec2(width, height)); },
                         [this] { painter->End(); },
                         [this] {
                             if (!painter) painter = std::make_unique<Painter>();
                             painter->WarmUp();
                         }});
}

Ui::~Ui() = default;

void Ui::SetLanguage(Lookup newLookup, std::string newFont) {
    lookup = std::move(newLookup);
    font = std::move(newFont);
    ++languageVersion;
}

std::optional<std::string> Ui::Translate(const std::string& key) const {
    return lookup ? lookup(key) : std::nullopt;
}

void Ui::SetWindowSize(Vec2 pixels) {
    if (pixels.x < 1 || pixels.y < 1) return;
    const Vec2 scales = pixels / DesignSize;
    const float aspect = pixels.x / pixels.y;
    canvasSize = pixels / (aspect > KeepsHeightAbove  ? scales.y
                           : aspect < KeepsWidthBelow ? scales.x
                                                      : std::sqrt(scales.x * scales.y));
}

Ref<Widget> Ui::WidgetAt(Vec2 point) const {
    for (Canvas* canvas : canvases | std::views::reverse)
        if (const Ref<Widget> widget = canvas->WidgetAt(point)) return widget;
    return {};
}

bool Ui::Prepare(Vec2 pixels) {
    SetWindowSize(pixels);
    if (!painter) painter = std::make_unique<Painter>();
    painter->Begin(pixels, canvasSize);
    List<Rect> taken;
    for (WorldText* text : std::views::reverse(worldTexts)) text->Guard([&] { text->Draw(*painter, taken); });
    for (Canvas* canvas : canvases) canvas->Guard([&] { canvas->Draw(*painter); });
    return painter->HidesAll();
}

/*
 * Fits the canvas to the window, paints world texts and canvases into one list, and makes the
 * pictures of hidden widgets ahead of time. The constructor hands the renderer an overlay whose
 * first step, Prepare, fills the list through the shared painter, and whose second step ends it.
 * Run works in the layout phase and spends at most one piece of warming a frame. Both paths create
 * the painter on first use and set the canvas size before they begin painting.
 */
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

struct Ui::Warming {
    Ref<Widget> widget;
    // Language versions count up from 0, so -1 matches none and the first turn is sure to be a
    // rehearsal.
    std::pair<Vec2, int> madeFor{Vec2(0), -1};  // the window and the language of its rehearsal
    std::vector<Painter::Wish> wishes;          // from the rehearsal, in the order that they are made
    size_t next = 0;
};

Ui::Ui() {
    Renderer& renderer = Engine::Use<Renderer>();
    SetWindowSize(Vec2(renderer.Width(), renderer.Height()));
    // The second callback uses the painter without a check, so it relies on the first having run.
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
    // A changed version no longer equals the one in madeFor, which sends each warming back to its
    // rehearsal.
    ++languageVersion;
}

std::optional<std::string> Ui::Translate(const std::string& key) const {
    return lookup ? lookup(key) : std::nullopt;
}

void Ui::SetWindowSize(Vec2 pixels) {
    // A window without area keeps the last canvas size, which also avoids a division by zero
    // below.
    if (pixels.x < 1 || pixels.y < 1) return;
    const Vec2 scales = pixels / DesignSize;
    const float aspect = pixels.x / pixels.y;
    // With a design of 1280x720, a 2560x1080 window has aspect 2.37 and scale 1.5, giving about
    // 1707x720. 1024x768 has aspect 1.33 and scale 0.8, giving 1280x960.
    canvasSize = pixels / (aspect > KeepsHeightAbove  ? scales.y
                           : aspect < KeepsWidthBelow ? scales.x
                                                      : std::sqrt(scales.x * scales.y));
}

void Ui::Warm(Ref<Widget> widget) {
    warmings.push_back({.widget = widget});
}

// A frame's piece comes before the frame is drawn, and only where it will be drawn.
void Ui::Run(Phase phase) {
    if (phase != Phase::Layout || warmings.empty()) return;
    const Renderer& renderer = Engine::Use<Renderer>();
    if (!renderer.IsAttached()) return;
    // A reference turns null once its widget is gone. WarmPiece dereferences it, so these entries
    // must go first.
    std::erase_if(warmings, [](const Warming& warming) { return !warming.widget; });
    if (!painter) painter = std::make_unique<Painter>();
    for (Warming& warming : warmings)
        if (WarmPiece(warming, Vec2(renderer.Width(), renderer.Height()))) return;
}

// The first piece is a rehearsal, which lays the widget out and makes its letters.
bool Ui::WarmPiece(Warming& warming, Vec2 pixels) {
    const Node& node = *warming.widget->node;
    const Ref<Canvas> canvas = node.GetInParents<Canvas>();
    // False passes the frame's turn to the next warming; this one stays in the list and is tried
    // again later.
    if (node.IsShown() || !node.Parent() || !node.Parent()->IsActive() || !canvas) return false;
    if (const std::pair madeFor(pixels, languageVersion); warming.madeFor != madeFor) {
        // Replacing the whole struct also drops the old wishes and sets next back to 0.
        warming = {.widget = warming.widget, .madeFor = madeFor};
        SetWindowSize(pixels);
        painter->Begin(pixels, canvasSize);
        painter->wishes = &warming.wishes;
        canvas->Guard([&] { canvas->Rehearse(*warming.widget, *painter); });
        // The pointer leads into this warming, so it must not outlive the rehearsal.
        painter->wishes = nullptr;
        return true;
    }
    // The index moves on only when a wish has nothing left to make, so one large picture can take
    // several frames.
    for (; warming.next < warming.wishes.size(); ++warming.next)
        if (painter->Prepare(warming.wishes[warming.next])) return true;
    return false;
}

Ref<Widget> Ui::WidgetAt(Vec2 point) const {
    // The list is bottom first, so the reverse order lets the topmost canvas answer.
    for (Canvas* canvas : canvases | std::views::reverse)
        if (const Ref<Widget> widget = canvas->WidgetAt(point)) return widget;
    return {};
}

bool Ui::Prepare(Vec2 pixels) {
    SetWindowSize(pixels);
    if (!painter) painter = std::make_unique<Painter>();
    painter->Begin(pixels, canvasSize);
    List<Rect> taken;
    // Newer texts come first and claim their places before older ones look for room. Canvases
    // follow, and so lie on top.
    for (WorldText* text : std::views::reverse(worldTexts)) text->Guard([&] { text->Draw(*painter, taken); });
    for (Canvas* canvas : canvases) canvas->Guard([&] { canvas->Draw(*painter); });
    return painter->HidesAll();
}

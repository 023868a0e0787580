#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/List.h"
#include "engine/Engine.h"
#include "engine/ui/Touches.h"

class Canvas;
class InputField;
class Painter;
class WorldText;

// What all canvases share: their size, the language, the fingers and the keyboard. It draws them over the scene; layout
// and touches work just as well with nothing to draw on.
class Ui : public System {
public:
    using Lookup = std::function<std::optional<std::string>(const std::string& key)>;

    static constexpr Vec2 DesignSize{1280, 720};

    Ui();
    ~Ui() override;

    // Gives keyed texts their words, and texts with no font of their own an entry of assets/fonts.
    void SetLanguage(Lookup newLookup, std::string newFont);
    std::optional<std::string> Translate(const std::string& key) const;
    const std::string& LanguageFont() const { return font; }
    int LanguageVersion() const { return languageVersion; }

    // Drawing sets it too. The canvas keeps the design's height in a wide window and its width in a tall one.
    void SetWindowSize(Vec2 pixels);
    Vec2 CanvasSize() const { return canvasSize; }

    // The topmost solid widget at a point of the canvas.
    Ref<Widget> WidgetAt(Vec2 point) const;

    // While the widget is hidden and its parent shown, its pictures are made ahead, a piece a frame, so that they are
    // ready the first time it is shown. Again whenever the window or the language changes.
    void Warm(Ref<Widget> widget);

    Touches touches{*this};
    // The field that has the keyboard.
    Ref<InputField> focus;
    // Plays a control's sound; the game sets it, since it knows whether effects are on.
    std::function<void(const std::string& sound)> playSound;

    void Run(Phase phase) override;

private:
    friend class Canvas;
    friend class WorldText;

    struct Warming;

    // Lays the canvases out and paints them into a list, which is drawn over the world later. It answers whether they
    // hide the whole window.
    bool Prepare(Vec2 pixels);
    // Answers whether it took this frame's piece.
    bool WarmPiece(Warming& warming, Vec2 pixels);

    Lookup lookup;
    std::string font = "latin";
    int languageVersion = 0;
    Vec2 canvasSize = DesignSize;
    List<Canvas*> canvases;  // bottom first
    List<WorldText*> worldTexts;
    std::vector<Warming> warmings;
    std::unique_ptr<Painter> painter;
};

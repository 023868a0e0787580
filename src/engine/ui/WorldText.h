#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/text/Paragraph.h"

class Painter;

// One line of text at its node's place in the world. It faces the camera, shrinks with distance, follows the node's
// scale, and is drawn over the scene and under the screens.
class WorldText : public Component {
public:
    static void Describe(Schema<WorldText>& schema);

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    // The letters' height in world units.
    float Size() const { return size; }
    void SetSize(float value) { size = value; }

    // `taken` holds the places of the newer texts that give way, and gains this one's.
    void Draw(Painter& painter, List<Rect>& taken);

private:
    void OnShow() override;
    void OnHide() override;

    std::string text;
    float size = 1;
    Color color;
    Color outline{0.02f, 0.03f, 0.07f, 1};
    bool isItalic = false;
    bool givesWay = false;  // once a newer one of its kind covers it, it is drawn no more
    bool isCovered = false;
    std::optional<Paragraph> paragraph;
};

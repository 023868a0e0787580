#pragma once

#include "engine/scene/Component.h"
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

    void Draw(Painter& painter);

private:
    void OnShow() override;
    void OnHide() override;

    std::string text;
    float size = 1;
    Color color;
    Color outline{0.02f, 0.03f, 0.07f, 1};
    bool isItalic = false;
    std::optional<Paragraph> paragraph;
};

// Small helpers that adjust the widget on their node.
#pragma once

#include "engine/scene/Component.h"

// A button with a mark.
class ButtonEX : public Component {
public:
    static void Describe(Schema<ButtonEX>& schema);

    void ShowButtonEX(bool isShown) { node->SetShown(isShown); }
    void ShowMark(bool isShown) { mark->SetShown(isShown); }

private:
    Ref<Node> mark;
};

// Keeps a widget clear of the notch at either side of a phone's screen.
class CanvasX : public Component {
public:
    static void Describe(Schema<CanvasX>& schema);

    void UpdateCanvasProperty();
};

// Lets touches pass through the clear parts of a button's picture.
class AlphaButton : public Component {
private:
    void OnStart() override;
};

// Cuts a round hole into the middle of an image's picture.
class ImageCutOut : public Component {
private:
    void OnStart() override;
};

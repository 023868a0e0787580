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

// Keeps a widget clear of the notch at either side of a phone's screen, on screens wider than `fromAspect`; the window
// of a computer can change its shape at any time.
class CanvasX : public Component {
public:
    static void Describe(Schema<CanvasX>& schema);

    void UpdateCanvasProperty();

private:
    void OnFrame() override;

    float fromAspect = 1.9f;
    bool isInset = false;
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

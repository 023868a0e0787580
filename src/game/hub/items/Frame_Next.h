#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

// How far a slot machine is from its next stack reward, and what that is.
class Frame_Next : public Component {
public:
    static void Describe(Schema<Frame_Next>& schema);

    void SetFrameNext();

private:
    void OnShow() override { SetFrameNext(); }

    bool isEvent = false;
    Ref<Text> text_Current, text_Qty, text_Next;
    Ref<Image> icon;
};

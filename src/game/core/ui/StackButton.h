#pragma once

#include "engine/scene/Component.h"

class Anim_FX;
class Image;
class UIStack;

// Names the panel that a menu's button or toggle opens, and shows its lock and its mark.
class StackButton : public Component {
public:
    static void Describe(Schema<StackButton>& schema);

    void SetMark(bool isOn);
    void SetLock(bool isOn);

    Ref<UIStack> uiStack;
    Ref<Anim_FX> anim_FX;
    Ref<Image> img_Lock;
    Ref<Image> img_Mark;
};

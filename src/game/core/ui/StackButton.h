#pragma once

#include "engine/scene/Component.h"

class Animator;
class Image;
class UIStack;

// Names the panel that a menu's button or toggle opens, and shows its lock and its mark.
class StackButton : public Component {
public:
    static void Describe(Schema<StackButton>& schema);

    void SetMark(bool isOn);
    void SetLock(bool isOn);

    Ref<UIStack> uiStack;
    Ref<Animator> anim_FX;
    Ref<Image> img_Lock;
    Ref<Image> img_Mark;
};

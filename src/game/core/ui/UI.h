#pragma once

#include "engine/scene/Component.h"

class Animator;

// The base of the screens that have an animator.
class UI : public Component {
public:
    static void Describe(Schema<UI>& schema);

    Ref<Animator> anim;
};

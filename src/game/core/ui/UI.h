#pragma once

#include "engine/scene/Component.h"

class Animator;

// The base of the game's screens.
class UI : public Component {
public:
    Ref<Animator> anim;
};

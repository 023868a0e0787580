#pragma once

#include "base/List.h"
#include "engine/Engine.h"
#include "engine/scene/Ref.h"

class Animator;

// Advances the active animators once a frame, in the order in which they were shown.
class Animation : public System {
public:
    void Add(Animator& animator);
    void Run(Phase phase) override;

private:
    List<Ref<Animator>> animators;
};

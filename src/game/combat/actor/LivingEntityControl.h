#pragma once

#include "engine/scene/Component.h"

class LivingEntity;

// The base of a fighter's parts: it knows the fighter on or above its node.
class LivingEntityControl : public Component {
public:
    Ref<LivingEntity> Owner;

protected:
    void OnCreate() override;
};

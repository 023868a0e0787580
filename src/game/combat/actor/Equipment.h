#pragma once

#include "engine/scene/Component.h"

class LivingEntity;

// Something that belongs to a fighter: a piece that it wears, its weapon, or a shot that it has fired.
class Equipment : public Component {
public:
    Ref<LivingEntity> Owner;

protected:
    void OnCreate() override;
};

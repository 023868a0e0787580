#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Pool.h"

// Answers every touch outside a run with a ripple.
class TouchScreenFX : public Component {
public:
    static void Describe(Schema<TouchScreenFX>& schema);

private:
    void OnStart() override;
    void OnFrame() override;

    Template PS_TouchFX;
    std::optional<Pool> pool;
};

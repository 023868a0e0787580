// Buttons that grow a window out of themselves, and that shrink their window away.
#pragma once

#include "engine/scene/Component.h"

class ScaleUpButton : public Component {
public:
    static void Describe(Schema<ScaleUpButton>& schema);

    // Shows the target, and grows it from this button to the middle of the screen.
    void OnScaleUp();

private:
    Routine R_ScaleUp();

    Ref<Node> targetObject;
    float initialDuration = 0.3f;
};

class ScaleDownButton : public Component {
public:
    static void Describe(Schema<ScaleDownButton>& schema);

    // Shrinks this button's parent to nothing, and hides it.
    void OnScaleDown() { RestartRoutine("R_ScaleDown", R_ScaleDown()); }

private:
    Routine R_ScaleDown();

    float initialDuration = 0.3f;
};

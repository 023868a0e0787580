#pragma once

#include "engine/scene/Component.h"

// Fades its widget in whenever it is shown, while it slides and grows into place. It runs on real time.
class Entrance : public Component {
public:
    static void Describe(Schema<Entrance>& schema);

private:
    void OnShow() override;
    void OnFrame() override;
    void Apply();

    Vec2 shift{0};   // where it starts
    float grow = 1;  // the scale that it starts at
    float delay = 0;
    float seconds = 0.18f;
    float elapsed = 0;
};

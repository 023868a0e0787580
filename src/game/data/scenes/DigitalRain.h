#pragma once

#include "engine/ui/Widget.h"

// Streams of code that run down the screen. The characters stand still, and a bright head with a fading tail passes
// over them. Everything follows from the time and the column, so it keeps no state for them.
class DigitalRain : public Widget {
public:
    static void Describe(Schema<DigitalRain>& schema);

private:
    void OnFrame() override { time += Time::RealDelta() * speed; }
    void Paint(Painter& painter) override;
    void PaintColumn(Painter& painter, int column) const;

    Color color;
    Color headColor;
    float speed = 1;
    float cellSize = 24;
    float time = 0;
};

#pragma once

#include <map>

#include "base/Math.h"
#include "engine/scene/Ref.h"

class Control;
class ScrollView;
class Ui;
class Widget;

// Follows each finger (the mouse is one) from the widget that it lands on until it lifts. Points are on the canvas.
class Touches {
public:
    explicit Touches(Ui& ui) : ui(ui) {}

    // Whether a widget caught it.
    bool Down(int finger, Vec2 point);
    void Move(int finger, Vec2 point);
    void Up(int finger, Vec2 point);
    // Lifts every finger without tapping anything.
    void CancelAll();

    void Hover(Vec2 point);
    // Positive notches scroll towards the start.
    void Wheel(Vec2 point, float notches);

private:
    struct Touch {
        Vec2 start, last;
        Ref<Widget> landedOn;
        Ref<Control> control;
        Ref<ScrollView> scrolled;
    };

    static Ref<ScrollView> ViewAround(const Widget& widget, int axis);
    static void StartScrolling(Touch& touch, Vec2 movement);
    static void End(const Touch& touch, bool isTap);

    Ui& ui;
    std::map<int, Touch> touches;
    Ref<Control> hovered;
};

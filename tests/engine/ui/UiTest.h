/*
 * Lets a test build a canvas from markup, find its widgets by path and touch them, with one frame
 * run after each touch so that its effects can be checked at once.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widget.h"
#include "support/EngineTest.h"

// A canvas of widgets, touched through Input as a player's fingers do.
class UiTest : public EngineTest {
protected:
    void Build(const std::string& widgets) { canvas = Make("<canvas>" + widgets + "</canvas>"); }

    template <class T = Widget>
    T& At(const std::string& path) {
        // The node and the component must both exist in the canvas built last.
        return *canvas->FindNode(path)->Get<T>();
    }

    void Down(Vec2 point, int finger = 0) {
        input.TouchDown(finger, point);
        RunFrames(1);
    }
    void MoveTo(Vec2 point, int finger = 0) {
        input.TouchMove(finger, point);
        RunFrames(1);
    }
    void Up(Vec2 point, int finger = 0) {
        input.TouchUp(finger, point);
        RunFrames(1);
    }
    void Tap(Vec2 point) {
        Down(point);
        Up(point);
    }
    // Bounds are read at the time of the tap, so a widget that has moved is still hit at its
    // centre.
    void Tap(const std::string& path) { Tap(At(path).Bounds().Center()); }

    Input& input = Engine::Use<Input>();
    Ui& ui = Engine::Use<Ui>();
    Ref<Node> canvas;
};

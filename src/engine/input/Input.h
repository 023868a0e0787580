#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/List.h"
#include "base/Math.h"
#include "engine/Engine.h"
#include "engine/scene/Ref.h"

class InputDevices;
class Node;
struct InputBindings;

// The named axes and buttons of assets/input.json, fed alike by on-screen controls, keys, the mouse and gamepads.
// Whatever arrives between two frames takes effect at the start of the next and holds for the whole of it.
class Input : public System {
public:
    static constexpr int MouseFinger = -1;
    // The button that goes back a screen, and also ends the editing of a field.
    static constexpr const char* BackButton = "BACK";

    Input();
    ~Input() override;

    // ---- What the game reads

    // From -1 to 1.
    static float Axis(std::string_view name);
    // A press that ends before the next frame is still held for one, and released in the one after.
    static bool IsHeld(std::string_view button);
    static bool WasPressed(std::string_view button);
    static bool WasReleased(std::string_view button);
    static bool WasBackPressed() { return WasPressed(BackButton); }
    // Where on the canvas a finger or the mouse came down in this frame.
    static std::optional<Vec2> NewTouch();

    // The key of a stick or a button on the device that was used last; empty when that was a finger.
    static std::string HintOf(const std::string& name);
    // Whether that device was the keyboard and mouse.
    static bool IsOnKeyboard();
    // The mouse aims from this node's place on the screen.
    static void AimFrom(Ref<Node> node);

    // ---- What feeds it

    // Takes the window's events, quitting and focus among them. A program with a window calls it before each frame.
    static void PumpEvents();

    // Points are on the canvas. What no widget catches of the mouse is the key "mouse left".
    void TouchDown(int finger, Vec2 point);
    void TouchMove(int finger, Vec2 point);
    void TouchUp(int finger, Vec2 point);
    void Wheel(Vec2 point, float notches);
    // A key as assets/input.json names it ("W", "Escape", "pad a"), or a button by its own name ("ATTACK").
    void SetKey(const std::string& key, bool isDown);
    // Goes to the field that has the keyboard.
    void Type(const std::string& text);
    void Compose(const std::string& text);
    // A stick by its name ("move"), or a gamepad's ("pad left"). y runs up.
    void SetStick(const std::string& stick, Vec2 value) { sticks[stick] = value; }
    // Lets go of every key, stick and finger.
    void ReleaseAll();

private:
    enum class Device { Keyboard, Pad, Finger };
    using Names = std::set<std::string, std::less<>>;

    void Run(Phase phase) override;
    void ApplyKey(const std::string& key, bool isDown);
    bool IsKeyActive(const std::string& key) const { return keysDown.contains(key) || keysStruck.contains(key); }
    bool IsAnyKeyActive(const List<std::string>& keys) const;
    Vec2 StickValue(const std::string& stick) const;
    Vec2 PointerAim() const;
    void LatchButtons();
    void LatchAxes();

    const InputBindings& bindings;
    std::unique_ptr<InputDevices> devices;
    List<std::function<void()>> arrivals;

    Names keysDown;
    Names keysStruck;  // since the last frame, even if they are up again
    std::map<std::string, Vec2> sticks;
    Vec2 mouse{0};
    bool hasMouseMoved = false;
    Ref<Node> aimOrigin;
    Device lastDevice = Device::Keyboard;

    Names held, heldBefore;
    std::map<std::string, float, std::less<>> axes;
    std::optional<Vec2> newTouch;
};

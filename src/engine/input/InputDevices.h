/*
 * Declares a pump with a handler for each kind of SDL event it sorts out, working on one shared
 * Input and a table of open controllers.
 */
#pragma once

#include <SDL.h>

#include <map>

#include "base/Math.h"

class Input;

// Hands the window's events to Input, and keeps the gamepads that come and go.
class InputDevices {
public:
    explicit InputDevices(Input& input);
    ~InputDevices();

    void Pump();

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void HandleMouseButton(const SDL_MouseButtonEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void HandlePadAxis(const SDL_ControllerAxisEvent& event);
    void OpenPad(int deviceIndex);
    void ClosePad(SDL_JoystickID id);
    void FollowFocus();

    Input& input;
    // Keyed by joystick ID, which stays with a connection, whereas the device index can shift.
    std::map<SDL_JoystickID, SDL_GameController*> pads;
    Vec2 mouse{0};
};

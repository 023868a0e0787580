/*
 * Translates SDL's events into calls on Input, with window and finger positions converted to
 * canvas points. Pump first matches text input to the focused field and then hands each waiting
 * event to Handle, which sorts them by type. Gamepads are opened and closed as they come and go,
 * and their sticks and triggers are reported as keys as well. Quitting, resizing and changes of
 * focus go to the engine or the Ui instead.
 */
#include "engine/input/InputDevices.h"

#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Ui.h"

namespace {

constexpr float PadDeadZone = 0.2f;
// A trigger or a stick that is pushed this far also counts as a key.
constexpr float TriggerThreshold = 0.5f, StickThreshold = 0.72f;

Vec2 WindowSize(Uint32 windowId) {
    glm::ivec2 size(1);
    SDL_GetWindowSize(SDL_GetWindowFromID(windowId), &size.x, &size.y);
    // At least 1 each way, because OnCanvas divides by it.
    return glm::max(size, 1);
}

Vec2 OnCanvas(Uint32 windowId, int x, int y) {
    // In a window 800 wide with a canvas 1600 wide, x = 200 becomes 400.
    return Vec2(x, y) / WindowSize(windowId) * Engine::Use<Ui>().CanvasSize();
}

std::string PadKey(const char* name) {
    // SDL gives null for a button or an axis that it has no name for.
    return std::string("pad ") + (name ? name : "");
}

float PadAxis(SDL_GameController* pad, SDL_GameControllerAxis axis) {
    return static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / SDL_JOYSTICK_AXIS_MAX;
}

}  // namespace

InputDevices::InputDevices(Input& input) : input(input) {
    // With these two off, SDL does not also report a finger as a mouse or the mouse as a finger,
    // which would make one touch arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

InputDevices::~InputDevices() {
    // The pads must be closed while the subsystem is still running.
    for (const auto& [id, pad] : pads) SDL_GameControllerClose(pad);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void InputDevices::Pump() {
    FollowFocus();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

// The input method, or a phone's keyboard, is up only while a field is being edited.
void InputDevices::FollowFocus() {
    const Ref<InputField> focus = Engine::Use<Ui>().focus;
    if (!focus && SDL_IsTextInputActive()) SDL_StopTextInput();
    // Text input is started once, when a field gains the focus, and not again on later pumps.
    if (!focus || SDL_IsTextInputActive()) return;

    // From canvas to window, the reverse of OnCanvas, as SDL wants the field's place in window
    // coordinates.
    const Vec2 scale = WindowSize(SDL_GetWindowID(SDL_GetKeyboardFocus())) / Engine::Use<Ui>().CanvasSize();
    const glm::ivec2 corner = focus->Bounds().corner * scale, size = focus->Bounds().size * scale;
    const SDL_Rect area{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void InputDevices::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Engine::Get().Quit();
        case SDL_WINDOWEVENT: return HandleWindow(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        case SDL_TEXTINPUT: return input.Type(event.text.text);
        case SDL_TEXTEDITING: return input.Compose(event.edit.text);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleMouseButton(event.button);
        case SDL_MOUSEMOTION:
            mouse = OnCanvas(event.motion.windowID, event.motion.x, event.motion.y);
            return input.TouchMove(Input::MouseFinger, mouse);
        // Uses the place of the last mouse motion. Both directions of the wheel are joined into
        // one number.
        case SDL_MOUSEWHEEL: return input.Wheel(mouse, event.wheel.preciseY - event.wheel.preciseX);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event.tfinger);
        // For an added pad, which is a device index; for a removed one it is the instance id.
        case SDL_CONTROLLERDEVICEADDED: return OpenPad(event.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED: return ClosePad(event.cdevice.which);
        case SDL_CONTROLLERAXISMOTION: return HandlePadAxis(event.caxis);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return input.SetKey(PadKey(SDL_GameControllerGetStringForButton(
                                    static_cast<SDL_GameControllerButton>(event.cbutton.button))),
                                event.cbutton.state == SDL_PRESSED);
        default: return;
    }
}

void InputDevices::HandleWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) Engine::Use<Ui>().SetWindowSize(WindowSize(event.windowID));
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) Engine::Get().SetInBackground(false);
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Keys let go while another window has the focus are not reported here, so they would stay
        // held.
        input.ReleaseAll();
        Engine::Get().SetInBackground(true);
    }
}

void InputDevices::HandleKey(const SDL_KeyboardEvent& event) {
    const bool isDown = event.state == SDL_PRESSED, isTyping = SDL_IsTextInputActive();
    // Pasting goes in as typed text, and V is not sent as a key. The unique_ptr hands the
    // clipboard's copy back to SDL_free.
    if (isDown && isTyping && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL))
        input.Type(std::unique_ptr<char, decltype(&SDL_free)>(SDL_GetClipboardText(), SDL_free).get());
    else if (!event.repeat || isTyping)
        input.SetKey(SDL_GetScancodeName(event.keysym.scancode), isDown);
}

void InputDevices::HandleMouseButton(const SDL_MouseButtonEvent& event) {
    const bool isDown = event.state == SDL_PRESSED;
    const Vec2 point = OnCanvas(event.windowID, event.x, event.y);
    if (event.button == SDL_BUTTON_RIGHT) input.SetKey("mouse right", isDown);
    if (event.button == SDL_BUTTON_LEFT && isDown) input.TouchDown(Input::MouseFinger, point);
    if (event.button == SDL_BUTTON_LEFT && !isDown) input.TouchUp(Input::MouseFinger, point);
}

void InputDevices::HandleFinger(const SDL_TouchFingerEvent& event) {
    // SDL's ids have 64 bits. Keeping the low 31 makes the number zero or more, so it can't be
    // mistaken for MouseFinger, which is -1.
    const int finger = static_cast<int>(event.fingerId & std::numeric_limits<int>::max());
    // SDL gives fingers as fractions of the window, so its size is not needed.
    const Vec2 point = Vec2(event.x, event.y) * Engine::Use<Ui>().CanvasSize();
    if (event.type == SDL_FINGERDOWN) input.TouchDown(finger, point);
    if (event.type == SDL_FINGERMOTION) input.TouchMove(finger, point);
    if (event.type == SDL_FINGERUP) input.TouchUp(finger, point);
}

void InputDevices::HandlePadAxis(const SDL_ControllerAxisEvent& event) {
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(event.which);
    const auto axis = static_cast<SDL_GameControllerAxis>(event.axis);
    // The triggers come after the stick axes in SDL's enum, and act as plain keys.
    if (axis >= SDL_CONTROLLER_AXIS_TRIGGERLEFT)
        return input.SetKey(PadKey(SDL_GameControllerGetStringForAxis(axis)), PadAxis(pad, axis) > TriggerThreshold);

    const bool isLeft = axis <= SDL_CONTROLLER_AXIS_LEFTY;
    // An event tells of one axis, so both are read to get the whole tilt. SDL's y runs down and is
    // turned around here.
    const Vec2 tilt(PadAxis(pad, isLeft ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_RIGHTX),
                    -PadAxis(pad, isLeft ? SDL_CONTROLLER_AXIS_LEFTY : SDL_CONTROLLER_AXIS_RIGHTY));
    // Rescaled so that the push starts from 0 at the edge of the dead zone: a tilt of 0.6 gives
    // (0.6 - 0.2) / 0.8 = 0.5.
    const float push = Clamp01((Length(tilt) - PadDeadZone) / (1 - PadDeadZone));
    const std::string stick = PadKey(isLeft ? "left" : "right");
    input.SetStick(stick, Normalized(tilt) * push);
    // Compared after rescaling, so the stick has to be tilted by more than 0.2 + 0.72 * 0.8 =
    // 0.776 to count as a key.
    input.SetKey(stick, push > StickThreshold);
}

void InputDevices::OpenPad(int deviceIndex) {
    // Stored under the instance id, since that is what the event for its removal carries.
    if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex))
        pads[SDL_JoystickGetDeviceInstanceID(deviceIndex)] = pad;
}

void InputDevices::ClosePad(SDL_JoystickID id) {
    const auto pad = pads.extract(id);
    // A pad that was never opened has no entry, and its removal changes nothing.
    if (!pad) return;
    SDL_GameControllerClose(pad.mapped());
    // A pad that is gone sends no releases, so whatever it held is let go, along with the keys and
    // fingers of the other devices.
    input.ReleaseAll();
}

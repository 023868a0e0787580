/*
 * Gathers input as queued closures and replays them in order in the Input phase, so that the game
 * sees one steady picture for a whole frame. The replay updates the raw state: keys, fingers and
 * the mouse. LatchButtons and LatchAxes then turn that into the named buttons and axes which the
 * static readers look up. Stick values skip the queue and are stored as they come.
 */
#include "engine/input/Input.h"

#include "engine/input/InputBindings.h"
#include "engine/input/InputDevices.h"
#include "engine/render/Camera.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Ui.h"

namespace {

constexpr const char* MouseKey = "mouse left";

const std::map<std::string, InputField::Key> EditingKeys = {
    {"Backspace", InputField::Key::Backspace}, {"Delete", InputField::Key::Delete},
    {"Left", InputField::Key::Left},           {"Right", InputField::Key::Right},
    {"Home", InputField::Key::Home},           {"End", InputField::Key::End},
    {"Return", InputField::Key::Enter},        {"Keypad Enter", InputField::Key::Enter},
};

Input& Current() {
    return Engine::Use<Input>();
}

Touches& Fingers() {
    return Engine::Use<Ui>().touches;
}

Ref<InputField> Focus() {
    return Engine::Use<Ui>().focus;
}

}  // namespace

Input::Input() : bindings(InputBindings::Get()) {}

// Defined here because the header only declares InputDevices, and the unique_ptr needs the whole
// type to delete it.
Input::~Input() = default;

float Input::Axis(std::string_view name) {
    const auto found = Current().axes.find(name);
    return found == Current().axes.end() ? 0 : found->second;
}

bool Input::IsHeld(std::string_view button) {
    return Current().held.contains(button);
}

bool Input::WasPressed(std::string_view button) {
    // A key that goes down and up between frames 1 and 2 is held and pressed in frame 2, and
    // released in frame 3.
    return IsHeld(button) && !Current().heldBefore.contains(button);
}

bool Input::WasReleased(std::string_view button) {
    return !IsHeld(button) && Current().heldBefore.contains(button);
}

std::optional<Vec2> Input::NewTouch() {
    return Current().newTouch;
}

std::string Input::HintOf(const std::string& name) {
    const Input& input = Current();
    // The comparison picks the index: 0 is the keyboard's hint, 1 the pad's.
    return input.lastDevice == Device::Finger ? "" : input.bindings.hints.At(name)[input.lastDevice == Device::Pad];
}

bool Input::IsOnKeyboard() {
    return Current().lastDevice == Device::Keyboard;
}

void Input::AimFrom(Ref<Node> node) {
    Current().aimOrigin = node;
}

void Input::PumpEvents() {
    Input& input = Current();
    // Made on the first pump, so a program that never pumps creates no devices.
    if (!input.devices) input.devices = std::make_unique<InputDevices>(input);
    input.devices->Pump();
}

void Input::TouchDown(int finger, Vec2 point) {
    arrivals.push_back([=, this] {
        newTouch = point;
        lastDevice = finger == MouseFinger ? Device::Keyboard : Device::Finger;
        if (finger == MouseFinger) mouse = point;
        // The widgets are asked first; a mouse press that none of them takes becomes a key for the
        // game.
        if (!Fingers().Down(finger, point) && finger == MouseFinger) ApplyKey(MouseKey, true);
    });
}

void Input::TouchMove(int finger, Vec2 point) {
    arrivals.push_back([=, this] {
        Fingers().Move(finger, point);
        if (finger != MouseFinger) return;
        mouse = point;
        hasMouseMoved = true;
    });
}

void Input::TouchUp(int finger, Vec2 point) {
    arrivals.push_back([=, this] {
        // Sent even if a widget took the press, as releasing a key that is not down changes
        // nothing.
        if (finger == MouseFinger) ApplyKey(MouseKey, false);
        Fingers().Up(finger, point);
    });
}

void Input::Wheel(Vec2 point, float notches) {
    arrivals.push_back([=] { Fingers().Wheel(point, notches); });
}

void Input::SetKey(const std::string& key, bool isDown) {
    arrivals.push_back([=, this] { ApplyKey(key, isDown); });
}

void Input::Type(const std::string& text) {
    arrivals.push_back([=] {
        // The focus is looked up during the replay, so a touch queued earlier can choose the field
        // that gets this text.
        if (Focus()) Focus()->Type(text);
    });
}

void Input::Compose(const std::string& text) {
    arrivals.push_back([=] {
        if (Focus()) Focus()->Compose(text);
    });
}

void Input::ReleaseAll() {
    // Queued like the rest, so that presses which arrived earlier are not applied after the
    // release. What they left in keysStruck still counts for one frame.
    arrivals.push_back([this] {
        Fingers().CancelAll();
        keysDown.clear();
        sticks.clear();
    });
}

// While a field has the keyboard, no key reaches the game.
void Input::ApplyKey(const std::string& key, bool isDown) {
    // Releases pass even while a field is edited; otherwise a key held when the editing began
    // would stay down.
    if (!isDown) {
        keysDown.erase(key);
    } else if (!Focus()) {
        keysDown.insert(key);
        keysStruck.insert(key);
        // A button's own name comes from an on-screen control, so it leaves the last device as the
        // touch set it.
        if (!bindings.buttons.Contains(key)) lastDevice = key.starts_with("pad ") ? Device::Pad : Device::Keyboard;
    } else if (EditingKeys.contains(key)) {
        Focus()->PressKey(EditingKeys.at(key));
    } else if (key == BackButton || bindings.buttons.At(BackButton).Contains(key)) {
        Focus()->EndEdit();
    }
}

void Input::Run(Phase phase) {
    if (phase != Phase::Input) return;
    newTouch.reset();
    // An on-screen button answers a touch with a key of its own, which counts in this frame too.
    while (!arrivals.empty())
        for (const auto& arrival : std::exchange(arrivals, {})) arrival();
    // Hovering is worked out once, at the last place, however many moves came in.
    if (std::exchange(hasMouseMoved, false)) Fingers().Hover(mouse);
    // The buttons go first, because LatchAxes compares held with heldBefore.
    LatchButtons();
    LatchAxes();
    keysStruck.clear();
}

bool Input::IsAnyKeyActive(const List<std::string>& keys) const {
    return std::ranges::any_of(keys, [&](const std::string& key) { return IsKeyActive(key); });
}

void Input::LatchButtons() {
    heldBefore = std::exchange(held, {});
    // The name itself counts as a key, which is how an on-screen button reaches it without a
    // binding.
    for (const auto& [name, keys] : bindings.buttons)
        if (IsKeyActive(name) || IsAnyKeyActive(keys)) held.insert(name);
}

void Input::LatchAxes() {
    // True when some button of the last frame is no longer held. The test relies on both sets
    // being sorted.
    const bool wasReleased = !std::ranges::includes(held, heldBefore);
    for (const auto& [name, stick] : bindings.sticks) {
        // Each difference is -1, 0 or 1, so opposite keys cancel out.
        const Vec2 keys(IsAnyKeyActive(stick.right) - IsAnyKeyActive(stick.left),
                        IsAnyKeyActive(stick.up) - IsAnyKeyActive(stick.down));
        // Keys, the stick of this name and the gamepad's stick add up: a key at 1 and a pad at 0.5
        // make 1.5, which is clamped to 1 below.
        Vec2 value = keys + StickValue(name) + StickValue(stick.pad);
        if (IsAnyKeyActive(stick.pointsWhile)) value += PointerAim();
        // A shot that is fired by letting go of the stick still goes where the stick pointed.
        if (wasReleased && value == Vec2(0)) continue;
        value = glm::clamp(value, -1.0f, 1.0f);
        axes[stick.x] = value.x;
        axes[stick.y] = value.y;
    }
}

Vec2 Input::StickValue(const std::string& stick) const {
    const auto found = sticks.find(stick);
    return found == sticks.end() ? Vec2(0) : found->second;
}

// The direction along the ground that leads from the origin to under the mouse.
Vec2 Input::PointerAim() const {
    const Vec2 canvas = Engine::Use<Ui>().CanvasSize();
    // From 0 to 1 with y running up: on a canvas of 800 by 600, the mouse at (600, 150) is at
    // (0.75, 0.75).
    const Vec2 pointer(mouse.x / canvas.x, 1 - mouse.y / canvas.y);
    const Ref<Camera> camera = Camera::Main();
    // Without a camera or an origin it aims from the middle of the canvas; the example gives (200,
    // 150), or (0.8, 0.6) at length 1.
    if (!camera || !aimOrigin) return Normalized((pointer - 0.5f) * canvas);

    const auto onScreen = [&](Vec3 step) { return Vec2(camera->WorldToScreen(aimOrigin->Position() + step)); };
    const Vec2 origin = onScreen(Vec3(0));
    // The columns show how far one step right and one step forward move on the screen, so the
    // inverse turns a distance on the screen into one on the ground. If both steps fall on one
    // line there is no inverse, and no direction.
    const glm::mat2 groundToScreen(onScreen(::Axis::Right) - origin, onScreen(::Axis::Forward) - origin);
    return glm::determinant(groundToScreen) == 0 ? Vec2(0)
                                                 : Normalized(glm::inverse(groundToScreen) * (pointer - origin));
}

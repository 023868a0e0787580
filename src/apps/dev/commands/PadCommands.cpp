// Script commands that plug in a gamepad of SDL's own making, so that a script reaches the game through the same road
// as a real pad: hot-plugging, the sticks, the buttons and the triggers, and the rumble that comes back. They need
// `play --desktop`, which hands the desktop's events to the game.
#include <SDL.h>

#include "apps/dev/Playthrough.h"
#include "apps/dev/Registry.h"
#include "base/Format.h"

namespace {

// How long a plugged pad may take to reach the game.
constexpr float PlugSeconds = 2;

struct VirtualPad {
    SDL_Joystick* joystick = nullptr;
    // "LOW HIGH" for each change of the motors, the last one at the end.
    List<std::string> rumbles;
};

VirtualPad pad;

int OnRumble(void* /*userdata*/, Uint16 low, Uint16 high) {
    pad.rumbles.push_back(fmt::format("{} {}", low, high));
    return 0;
}

SDL_Joystick& Plugged() {
    if (!pad.joystick) throw std::runtime_error("no pad is plugged in: `pad plug` first");
    return *pad.joystick;
}

bool ReachedTheGame() {
    return SDL_GameControllerFromInstanceID(SDL_JoystickInstanceID(&Plugged())) != nullptr;
}

void Plug(Playthrough& play) {
    if (pad.joystick) throw std::runtime_error("a pad is plugged in already");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) throw std::runtime_error(SDL_GetError());
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    description.name = "Script pad";
    description.Rumble = OnRumble;
    const int deviceIndex = SDL_JoystickAttachVirtualEx(&description);
    if (deviceIndex < 0) throw std::runtime_error(SDL_GetError());
    pad = {.joystick = SDL_JoystickOpen(deviceIndex)};
    play.WaitFor("the game to open the pad", ReachedTheGame, PlugSeconds);
}

void Unplug(Playthrough& play) {
    const SDL_JoystickID id = SDL_JoystickInstanceID(&Plugged());
    SDL_JoystickClose(std::exchange(pad.joystick, nullptr));
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    play.RunFrame();
}

SDL_GameControllerButton Button(const std::string& name) {
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
    if (button == SDL_CONTROLLER_BUTTON_INVALID) throw std::runtime_error("a pad has no button " + name);
    return button;
}

Sint16 AxisValue(float tilt) {
    return static_cast<Sint16>(std::clamp(tilt, -1.0f, 1.0f) * SDL_JOYSTICK_AXIS_MAX);
}

void Tilt(Playthrough& play, const Arguments& arguments) {
    const bool isLeft = arguments[0] == "left";
    if (!isLeft && arguments[0] != "right") throw std::runtime_error("a pad has the sticks left and right");
    const auto x = isLeft ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_RIGHTX;
    const auto y = isLeft ? SDL_CONTROLLER_AXIS_LEFTY : SDL_CONTROLLER_AXIS_RIGHTY;
    SDL_JoystickSetVirtualAxis(&Plugged(), x, AxisValue(ToFloat(arguments[1])));
    SDL_JoystickSetVirtualAxis(&Plugged(), y, AxisValue(-ToFloat(arguments[2])));  // a pad's y grows downwards
    play.RunFrame();
}

// A trigger is an axis of the pad, and every other name a button.
void Hold(Playthrough& play, const std::string& name, bool isDown) {
    if (name == "lefttrigger" || name == "righttrigger")
        SDL_JoystickSetVirtualAxis(&Plugged(), SDL_GameControllerGetAxisFromString(name.c_str()),
                                   isDown ? SDL_JOYSTICK_AXIS_MAX : 0);
    else
        SDL_JoystickSetVirtualButton(&Plugged(), Button(name), isDown ? SDL_PRESSED : SDL_RELEASED);
    play.RunFrame();
}

const Command plug("pad plug", "Plugs in a gamepad while the game runs (with play --desktop).",
                   [](Playthrough& play, const Arguments&) { Plug(play); });

const Command unplug("pad unplug", "Pulls the gamepad out.", [](Playthrough& play, const Arguments&) { Unplug(play); });

const Command tilt("pad stick NAME X Y", "Tilts the pad's stick left or right, up being positive, and leaves it there.",
                   Tilt);

const Command press(
    "pad press BUTTON [SECONDS]",
    "Presses a button of the pad by SDL's name (a, b, x, y, leftshoulder, righttrigger...), and lets go.",
    [](Playthrough& play, const Arguments& arguments) {
        Hold(play, arguments[0], true);
        play.RunSeconds(arguments.HasIndex(1) ? ToFloat(arguments[1]) : 0.1f);
        Hold(play, arguments[0], false);
    });

const Probe rumble("pad rumble", "How often the pad's motors have been started, since it was plugged in.",
                   [](Playthrough&, const Arguments&) {
                       return std::to_string(std::ranges::count_if(
                           pad.rumbles, [](const std::string& motors) { return motors != "0 0"; }));
                   });

}  // namespace

/*
 * Drives keys, fingers, the mouse and a virtual gamepad, and reads them all back through the same
 * named axes and actions that the game uses. Keys and touches are given straight to the test's
 * helpers, while gamepad and window events go through SDL and need Input::PumpEvents before the
 * frame that should see them.
 */
#include <SDL.h>

#include "engine/ui/UiTest.h"

namespace {

using InputTest = UiTest;

Vec2 Move() {
    return {Input::Axis("Horizontal_Move"), Input::Axis("Vertical_Move")};
}

Vec2 Aim() {
    return {Input::Axis("Horizontal_Rotate"), Input::Axis("Vertical_Rotate")};
}

TEST_F(InputTest, APressBetweenTwoFramesIsHeldForOneAndThenReleased) {
    input.SetKey("Space", true);
    input.SetKey("Space", false);
    // Both changes arrive before any frame. The press must still be seen for one whole frame and
    // the release in the next, or a quick tap would be lost.
    for (const auto [isHeld, wasReleased] : {std::pair{true, false}, {false, true}, {false, false}}) {
        RunFrames(1);
        EXPECT_EQ(Input::IsHeld("EVADE"), isHeld);
        EXPECT_EQ(Input::WasReleased("EVADE"), wasReleased);
    }
}

TEST_F(InputTest, ThreeFingersWorkTwoSticksAndAButtonAtOnce) {
    Build(
        R"(<stick name="Move" stick="move" anchor="left"/><stick name="Aim" stick="aim" holds="ATTACK" anchor="right"/>
             <action name="Skill" action="SKILL0"/>)");
    const Vec2 aim = At("Aim").Bounds().Center();
    // Each finger keeps its own number, so the three never disturb one another. An offset of 32
    // gives 0.5 on the axis, half of the stick's reach.
    Down(At("Move").Bounds().Center() + Vec2(32, 0), 0);
    Down(aim, 1);
    Down(At("Skill").Bounds().Center(), 2);
    // Far beyond the stick's reach, so the value is capped at 1. Screen y grows downwards, so -300
    // means up and gives a positive axis.
    MoveTo(aim + Vec2(0, -300), 1);
    EXPECT_EQ(Move(), Vec2(0.5f, 0));
    EXPECT_EQ(Aim(), Vec2(0, 1));
    EXPECT_TRUE(Input::IsHeld("ATTACK") && Input::IsHeld("SKILL0"));

    Up(aim, 1);
    EXPECT_TRUE(Input::WasReleased("ATTACK"));
    EXPECT_EQ(Aim(), Vec2(0, 1)) << "a charged shot needs its aim on release";
    // Fingers 0 and 2 are still down. Hiding their widgets has to let go of what they hold, as
    // well as of the aim that was kept.
    canvas->Hide();
    RunFrames(2);
    EXPECT_EQ(Move() + Aim(), Vec2(0));
    EXPECT_FALSE(Input::IsHeld("SKILL0"));
}

TEST_F(InputTest, TheMouseAttacksTowardsThePointerUnlessAWidgetCatchesIt) {
    Build(R"(<button name="X"/>)");
    // This point lies on the button, which takes the press. The later one is at the same height
    // but further left, so it reaches the game and aims straight left.
    Down({640, 360}, Input::MouseFinger);
    EXPECT_FALSE(Input::IsHeld("ATTACK"));
    Up({640, 360}, Input::MouseFinger);
    Down({100, 360}, Input::MouseFinger);
    EXPECT_TRUE(Input::IsHeld("ATTACK"));
    EXPECT_EQ(Aim(), Vec2(-1, 0));
}

TEST_F(InputTest, AGamepadWorksFromWhenItIsPluggedInUntilItIsPulledOut) {
    const auto runFrame = [] {
        Input::PumpEvents();
        RunFrames(1);
    };
    runFrame();
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    runFrame();
    // SDL finds a joystick by instance id only once it has been opened, so a result here shows
    // that Input opened the pad itself.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(pad, nullptr);
    // SDL's vertical axis is positive downwards, so pushing up is negative here and comes back as
    // +1. The 3000 on the other stick is about 0.09 of full travel and must count as rest.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -SDL_JOYSTICK_AXIS_MAX);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, 3000);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    runFrame();
    EXPECT_EQ(Move(), Vec2(0, 1));
    EXPECT_EQ(Aim(), Vec2(0)) << "within the dead zone";
    EXPECT_TRUE(Input::IsHeld("EVADE"));

    SDL_JoystickDetachVirtual(device);
    runFrame();
    runFrame();
    EXPECT_EQ(Move(), Vec2(0));
    EXPECT_FALSE(Input::IsHeld("EVADE"));
}

TEST_F(InputTest, LosingTheFocusLetsGoOfTheKeysAndGoesToTheBackground) {
    // Takes events already queued out of the way, so that the loss of focus is what the later pump
    // brings.
    Input::PumpEvents();
    input.SetKey("W", true);
    input.SetKey("A", true);
    RunFrames(1);
    EXPECT_EQ(Move(), Vec2(-1, 1));

    // Keys let go while another window has the focus send no release here, so this event alone
    // must clear W and A.
    SDL_Event lost{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
    SDL_PushEvent(&lost);
    Input::PumpEvents();
    RunFrames(1);
    EXPECT_EQ(Move(), Vec2(0));
    EXPECT_TRUE(engine.IsInBackground());
}

}  // namespace

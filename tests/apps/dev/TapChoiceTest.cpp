#include "apps/dev/monkey/TapChoice.h"

namespace {

constexpr int Picks = 2000;

// Ten buttons of a bar that is always there, and one that uses what is chosen.
List<Spot> Bar(const std::string& chosen = "gear") {
    List<Spot> spots;
    for (int index = 0; index < 10; ++index) spots.push_back({.path = "Bar/" + std::to_string(index), .screen = "Hub"});
    spots.push_back({.path = "Detail/Use", .screen = "Items", .context = chosen});
    return spots;
}

// Each control tapped as often, so that only the rules under test tell them apart.
void TapEachOf(TapChoice& choice, const List<Spot>& spots, int times) {
    for (int time = 0; time < times; ++time)
        for (const Spot& spot : spots) choice.Touch(spots, {"Hub"}, spot.path);
}

// The share of picks that fall on the path, all from the same state.
float ShareOf(TapChoice& choice, const List<Spot>& spots, const std::string& path) {
    int hits = 0;
    for (int pick = 0; pick < Picks; ++pick) hits += choice.Pick(spots).path == path;
    return float(hits) / Picks;
}

TEST(TapChoice, FollowsUpWhatTheLastTouchBrought) {
    // Of eleven controls tapped as often, one gets a tenth of the picks unless the last touch brought it.
    List<Spot> window = Bar();
    window.push_back({.path = "Window/Take", .screen = "Window"});
    const struct {
        const char* touch;
        List<Spot> after;
        std::string path;
        float least, most;
    } cases[] = {
        {"a touch that changed nothing", Bar(), "Detail/Use", 0.0f, 0.15f},
        {"a choice that the button now uses", Bar("voucher"), "Detail/Use", 0.45f, 0.65f},
        {"a window that opened", window, "Window/Take", 0.45f, 0.65f},
    };
    for (const auto& [touch, after, path, least, most] : cases) {
        RandomStream random(7);
        TapChoice choice(random);
        TapEachOf(choice, window, 3);
        choice.Touch(Bar(), {"Hub"}, "Bar/0");
        const float share = ShareOf(choice, after, path);
        EXPECT_GE(share, least) << "after " << touch;
        EXPECT_LE(share, most) << "after " << touch;
    }
}

TEST(TapChoice, FavoursTheControlsWhoseTapsOpenedMostKindsOfWindow) {
    // Two buttons tapped as often, of which Left has been tapped while three windows came.
    enum class Came { AfterTheTap, AfterARestart, BeforeTheTap };
    const List<Spot> spots = {{.path = "Left", .screen = "Hub"}, {.path = "Right", .screen = "Hub"}};
    const struct {
        Came came;
        const char* when;
        float least, most;
    } cases[] = {{Came::AfterTheTap, "after its taps", 0.8f, 0.95f},
                 {Came::AfterARestart, "after a restart", 0.4f, 0.6f},
                 {Came::BeforeTheTap, "before its taps", 0.4f, 0.6f}};
    for (const auto& [came, when, least, most] : cases) {
        RandomStream random(11);
        TapChoice choice(random);
        TapEachOf(choice, spots, 3);
        std::set<std::string> shown = {"Hub"};
        for (const std::string window : {"Odds", "Codex", "Offer"}) {
            if (came == Came::BeforeTheTap) shown.insert(window);
            choice.Touch(spots, shown, "Left");
            if (came == Came::AfterARestart) choice.Forget();
            shown.insert(window);
            choice.Look(shown);
            choice.Touch(spots, shown, "Right");
        }
        choice.Touch(spots, shown);  // brings nothing, so that there is nothing to follow up
        const float share = ShareOf(choice, spots, "Left");
        EXPECT_GE(share, least) << "with windows that came " << when;
        EXPECT_LE(share, most) << "with windows that came " << when;
    }
}

}  // namespace

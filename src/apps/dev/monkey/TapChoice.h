#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "base/List.h"
#include "base/Random.h"

// A control that a finger can reach at a look.
struct Spot {
    std::string path;
    Vec2 point{};
    std::string screen;   // the innermost screen that holds it
    std::string context;  // the words beside it, which tell what it is about at the moment
    bool operator<(const Spot& other) const { return std::tie(path, context) < std::tie(other.path, other.context); }
};

// Which control the monkey taps. The less often a control was tapped the likelier it is, which leads into every
// corner of the game, and the more kinds of window its taps have opened, the likelier too. Some corners lie behind a
// few taps in a row, so now and then the monkey follows up what its last touch brought: the buttons of a window that
// opened, or the one that a choice has just made usable.
class TapChoice {
public:
    explicit TapChoice(RandomStream& random) : random(random) {}

    // One of the spots, of which there must be some.
    const Spot& Pick(const List<Spot>& spots);
    // A touch that is about to land, with the controls and screens of the last look. The path is that of the control
    // tapped, or empty for a touch, a drag or a key that may do anything.
    void Touch(const List<Spot>& spots, const std::set<std::string>& shown, const std::string& path = "");
    // The screens open at a look: those that have come since a control was tapped are what it opened.
    void Look(const std::set<std::string>& shown);
    // The game has started again, so what comes now no touch brought.
    void Forget() { lastTapped.clear(); }

    // How often each control that was within reach at a choice was tapped, by its path.
    const std::map<std::string, int>& Taps() const { return taps; }

private:
    const Spot& LeastTapped(const List<const Spot*>& choices);

    RandomStream& random;
    std::map<std::string, int> taps;
    // The screens that each control has opened.
    std::map<std::string, std::set<std::string>> opened;
    // What could be touched before the last touch: what has come, or changed, since is what that touch did.
    std::set<Spot> beforeTouch;
    std::set<std::string> shownBeforeTouch;
    std::string lastTapped;
};

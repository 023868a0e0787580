#pragma once

#include <deque>
#include <map>

#include "apps/dev/Playthrough.h"
#include "base/Format.h"
#include "base/Random.h"

// Uses the game roughly: taps, drags, types and fights at random while the service, the network and the clock
// misbehave. All that it does is a line of the script language, and follows from its seed alone.
class Monkey {
public:
    enum class Account { New, Rich };

    Monkey(Playthrough& play, std::uint64_t seed) : play(play), random(seed) {}

    // Prints each fault with the lines that led to it, restarts and goes on. Answers how many there were.
    int Play(Account account, float seconds);
    // How often each control was tapped, by its path.
    const std::map<std::string, int>& Taps() const { return taps; }

private:
    struct Spot {
        std::string path;
        Vec2 point{};
    };

    void OpenRichAccount();
    void Restart();
    void Act();
    void Report(const std::string& fault);

    void Tap();
    void TapAnywhere();
    void Drag();
    void PressBack();
    void Idle();
    void Fight();
    void SpoilRequest();
    void DropNetwork();
    void MoveClock();
    void Interrupt();

    void LookAround();
    void CheckForDeadEnd();
    static void CheckBalances();

    template <class... Arguments>
    void Do(fmt::format_string<Arguments...> format, Arguments&&... arguments);
    bool OneIn(int count) { return random.Below(count) == 0; }
    std::string AnyOf(const List<std::string>& choices) { return choices[random.Below(choices.Count())]; }
    Vec2 AnyPoint();

    Playthrough& play;
    RandomStream random;
    double now = 0;
    std::deque<std::string> trail;
    std::map<std::string, int> taps;
    List<Spot> spots;  // the controls that a finger can reach now
    std::string view;  // the same as a text, from when no pop-up was last in the way
    double viewSince = 0;
    std::optional<double> offlineUntil;
};

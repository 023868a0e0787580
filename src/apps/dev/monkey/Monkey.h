#pragma once

#include <deque>
#include <map>
#include <set>

#include "apps/dev/Playthrough.h"
#include "apps/dev/monkey/TapChoice.h"
#include "base/Format.h"
#include "base/Random.h"

// Uses the game roughly: taps, drags, types and fights at random while the service, the network and the clock
// misbehave. All that it does is a line of the script language, and follows from its seed alone.
class Monkey {
public:
    enum class Account { New, Rich };

    struct Options {
        Account account = Account::New;
        std::string scene;  // a scene of its own to play in, with no account, in place of the game's intro
    };

    Monkey(Playthrough& play, std::uint64_t seed) : play(play), random(seed), choice(random) {}

    // Prints each fault with the lines that led to it, restarts and goes on. Answers how many there were.
    int Play(const Options& options, float seconds);
    // How often each control was tapped, by its path.
    const std::map<std::string, int>& Taps() const { return choice.Taps(); }
    // The screens, panels, windows and pop-ups that were open at some moment, by name, and how often they were found.
    const std::map<std::string, int>& Reached() const { return reached; }
    // Every screen, panel and window that the scenes it came to hold, whether it was opened or not.
    const std::set<std::string>& Screens() const { return screens; }
    // How often each kind of trouble was made: failed, hung and expired requests, a dropped network, a moved clock,
    // a trip to the background, a start of the game, a quit, and a rich account made anew after it was left.
    const std::map<std::string, int>& Mishaps() const { return mishaps; }

private:
    void OpenRichAccount();
    bool HasLeftRichAccount() const;
    void Restart();
    void Act();
    void Report(const std::string& fault);

    void Tap();
    void Touched(const std::string& tapped = "");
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
    void NoteScreens();
    std::string ScreenOf(const Node& node) const;
    static std::string Context(const Node& node);
    std::string PopUpName() const;
    // The scene and the controls within reach, as a text.
    std::string View() const;
    bool IsPopUpInTheWay() const;
    void CheckForDeadEnd();
    void SeekWayOut();
    bool HasLeft(const std::string& stuck);
    static void CheckBalances();

    void Run(const std::string& line);
    template <class... Arguments>
    void Do(fmt::format_string<Arguments...> format, Arguments&&... arguments);
    bool OneIn(int count) { return random.Below(count) == 0; }
    std::string AnyOf(const List<std::string>& choices) { return choices[random.Below(choices.Count())]; }
    Vec2 AnyPoint();

    Playthrough& play;
    RandomStream random;
    TapChoice choice;
    Options options;
    double now = 0;
    std::deque<std::string> trail;
    std::map<std::string, int> reached;
    std::set<std::string> screens;
    std::map<std::string, int> mishaps;
    List<Spot> spots;             // the controls that a finger can reach now
    std::set<std::string> shown;  // the screens open at the last look
    std::string view;             // the same as a text, from when no pop-up was last in the way
    double viewSince = 0;
    std::optional<double> offlineUntil;
};

#pragma once

#include <functional>

#include "apps/dev/run/Bot.h"

// Finds its way through the hub as a player does, by taps and waiting alone, and leaves the fights to the bot.
class Tourist {
public:
    using Listener = std::function<void(const RunOutcome&)>;

    // The listener hears of every story stage that ends, while its result is on the screen.
    Tourist(Playthrough& play, Listener onStoryRun) : play(play), onStoryRun(std::move(onStoryRun)) {}

    // Follows pointers, skips conversations, plays the runs that they start and closes what pops up, until the hub is
    // calm.
    void GoAlong();
    // The battle menu points again at a run of the tutorial that was lost.
    void RetryGuidedRun();
    void ClaimGuideRewards();
    void ClaimOtherRewards();
    // Buys every rank, level, piece of equipment and skill level of the selected agent that it can pay for.
    void GrowAgent();
    void PlayStoryStage(int chapter, int stage);

    // Hears every glance at the game while the tourist waits for the hub to come to rest.
    std::function<void()> onGlance;

private:
    bool IsOffered(const std::string& path) const;
    bool TapIfOffered(const std::string& path);
    bool DismissInterruption();
    bool FinishGuideTask();
    // Taps, and waits for what that brings.
    void Tap(const std::string& path);
    // Taps again when the first tap has fallen on the waiting panel, which shows for a moment as energy returns.
    void Open(const std::string& button, const std::string& screen);
    void OpenMenu(const std::string& name, const std::string& screen);
    void OpenAgentScreen(const std::string& button, const std::string& screen);
    // Taps a button for as long as it is offered and the price beside it can be paid.
    void BuyWhileAffordable(const std::string& button, const std::string& price);
    void ImproveEquipment();
    void ImproveSkills();
    void Rest();

    Playthrough& play;
    Listener onStoryRun;
};

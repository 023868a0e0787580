#pragma once

#include "base/DateTime.h"
#include "engine/scene/Component.h"

// Asks how the player likes the game: a happy one is sent to the store page and rewarded for the visit, any other is
// offered help.
class ReviewPanel : public Component {
public:
    static void Describe(Schema<ReviewPanel>& schema);
    static bool IsRewardEarned();

    void ShowRequestReview();
    void SelectFun();
    void SelectConfused() { ShowOffers(true); }
    void SelectNotFun() { ShowOffers(true); }
    void OnBack() { ShowOffers(false); }
    void OnHelp();
    void OnFeedback();
    // For when the game comes back to the foreground.
    void CheckReward();

private:
    void ShowOffers(bool isShown);

    Ref<Node> panel_Step0, panel_Step1;
    DateTime dt;         // when the store page was opened
    bool isFun = false;  // that visit has yet to be rewarded
};

#pragma once

#include "engine/scene/Component.h"

class Animator;
class Button;
class RewardStrip;
class Text;

// Between the waves of a simulation: the rewards so far, and the choice to go on. In auto-play it goes on by itself.
class WaveResultPanel : public Component {
public:
    static void Describe(Schema<WaveResultPanel>& schema);

    void ShowWaveResult();
    void HideWaveResult();
    void OnGo();
    void OnStop();  // NOLINT(bugprone-virtual-near-miss): a button, not OnStep

private:
    static constexpr int CountDownSeconds = 3;

    void OnShow() override { SetWaveList(); }
    void OnHide() override { CancelAllCalls(); }

    void SetWaveList();
    void CountDown();
    void SetButtonsUsable(bool isUsable);

    Ref<Animator> anim, anim_Counter;
    Ref<Text> text_CountDown, text_Energy, text_EnergyCost, text_Wave;
    Ref<RewardStrip> C_Reward;
    Ref<Button> B_Stop, B_Go;
    int count = CountDownSeconds;
};

#pragma once

#include "engine/scene/Component.h"
#include "game/core/records/KVPair.h"

class Animator;
class AudioSource;
class Button;
class Frame_Next;
class Image;
class Text;

// A slot machine, or, without a roll button, the panel that tells what an item is for and where it is found. A roll
// is paid and saved before its reels turn; the events of the machine's clips then play it out.
class UIProb : public Component {
public:
    static constexpr int RollPrice = 300;
    // Every so many rolls a machine also pays its stack reward.
    static constexpr int RollsPerStack = 70;

    static void Describe(Schema<UIProb>& schema);

    // Each symbol with how often it came up, a pair or a triple first.
    static List<KVPair> CheckSlotsResult(const List<KVPair>& symbols);
    static int GetResultQty(int key, int count);

    void ShowResourcesInfo(int index);
    void ShowSlotsResultFinish(int reel);

private:
    void OnHide() override;
    void OnShow() override;

    void OnInitRoll();
    void SetButtonsOn(bool isOn);
    Task<> ShowSlots();
    bool PayRoll();
    void ClaimStackReward(int stack);

    void OnStartRoll();
    void OnFinishRoll();
    void ShowSlotsResult(int turn);
    void ShowWinEffect();
    void SkipSlots();

    void OnShowFrameReward();
    Routine R_AnimRewardList();
    void OnHideFrameReward();

    bool isEvent = false;
    Ref<Button> B_Roll, B_Close, B_Skip;
    List<Ref<Image>> iconList;
    List<Ref<Animator>> animList;
    List<Picture> RewardList;  // of the shards, by agent; the last is the credit's
    Ref<Frame_Next> frame_Next;
    Ref<Animator> anim;
    Ref<AudioSource> AS;
    Ref<Node> Frame_Reward, C_Reward;
    Template entity_Reward;

    Ref<Image> img_Icon;
    Ref<Text> text_ResourceTitle, text_ResourceInfo;

    List<KVPair> re_SlotList;
    List<KVPair> ResultList;
    List<int> randList = {0, 1, 2};  // the order in which the reels stop
};

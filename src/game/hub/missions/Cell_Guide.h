#pragma once

#include "engine/scene/Component.h"

class Animator;
class Button;
class Image;
class Text;
struct Mission;

// One step of the guide: locked, the current task, ready to claim, or claimed. It opens to list its rewards.
class Cell_Guide : public Component {
public:
    static void Describe(Schema<Cell_Guide>& schema);

    void SetCellGuide(const Mission& mission, std::function<void()> claim);
    void Open();
    void Close();
    // Opens the chapter that holds the task's stage.
    void GoGuide();

private:
    Routine R_AnimRewardList();

    const Mission* cMission = nullptr;
    Ref<Text> text_Title, text_RewardName;
    Ref<Image> img_RewardIcon;
    Ref<Button> B_Get;
    Ref<Node> B_Go, img_RewardFX, img_Now, img_Complete, img_Claimed, Frame_Lock;
    Ref<Animator> anim;
    Ref<Node> C_Reward;
    Template entity_Reward;
};

#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Slider;
class Text;
struct Mission;

// One counted mission: its progress, its reward, and the button that claims it.
class Cell_Mission : public Component {
public:
    static void Describe(Schema<Cell_Mission>& schema);

    void SetCellMission(const Mission& mission, std::function<void()> claim);

private:
    Ref<Text> text_Title, text_MissionQty, text_RewardQty;
    Ref<Slider> slider_Progress;
    Ref<Image> img_Reward;
    Ref<Button> button_Get;
    Ref<Node> img_Complete, img_Claimed;
    Ref<Node> img_Mark;  // points at the button during the tutorial
};

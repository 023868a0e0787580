#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Slider;
class Text;

// Feeds experience items to the selected agent. Everything is a preview until it is applied.
class Pop_EXP : public Component {
public:
    static constexpr int ExperiencePerItem = 10000;

    static void Describe(Schema<Pop_EXP>& schema);

    void OnDownPlusEXP();
    void OnUpPlusEXP();
    void OnMax();
    Task<> OnApply();

private:
    void OnShow() override;

    void SetEXP();
    void SetTempEXP();
    void AddEXP(int amount);
    // Whether there was an item to feed, and room for it.
    bool FeedItem();

    Ref<Image> icon_Profile, icon_Milk;
    Ref<Text> text_InvenQty, text_LV, text_PercentEXP, text_EXP;
    Ref<Slider> slider_EXP;
    Ref<Button> B_Plus, B_Max, B_Apply;

    int cLV = 1, cEXP = 0;
    int tempUseQty = 0;
};

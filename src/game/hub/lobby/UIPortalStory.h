#pragma once

#include "engine/scene/Component.h"

class Entity_Reward;
class Entity_Stage;
class Entity_Sub_Mission;
class Image;
class Text;
class Toggle;
struct StageInfo;

// The ten stages of the chapter in SDB::SavedStoryChapter, with the chosen one's details and the button that starts it.
class UIPortalStory : public Component {
public:
    static void Describe(Schema<UIPortalStory>& schema);
    // "2-7", or "EX0-7" in an extra chapter.
    static std::string StageLabel(int chapter, int stage);

    // Tabs are named by their mode, and rows by their stage.
    void OnToggleModeTap(Toggle& tab);
    void OnToggleStory(Toggle& row);
    void OnToggleStoryScript(bool isOn);
    // The energy is checked here, and taken when the run is cleared.
    void StartStory();

private:
    void OnShow() override;
    const StageInfo& InfoOf(int stage) const;
    void SetStageList();
    void SetDetail();

    List<Ref<Toggle>> tabList;
    List<Ref<Entity_Stage>> stageList;
    List<Ref<Entity_Reward>> rewardList;
    List<Ref<Entity_Sub_Mission>> sub_MissionList;
    List<Picture> spriteGradeList;  // by the number of cleared sub-missions
    Ref<Text> text_EnnemyLV, text_Title, text_Desc, text_EnergyCost;
    Ref<Image> img_MapType;
    Ref<Node> B_Start, oStart;
    Ref<Toggle> toggle_Story;
    int indexTap = 0;
    int indexStory = -1;
};

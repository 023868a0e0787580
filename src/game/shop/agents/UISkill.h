#pragma once

#include "engine/scene/Component.h"
#include "game/core/records/ResourcesData.h"

class Button;
class Entity_Resource;
class Entity_Skill;
class Image;
class Text;
class Toggle;
struct SO_Skill;

// The selected agent's five skills, a tab each, where the levels of their perks are bought.
class UISkill : public Component {
public:
    static void Describe(Schema<UISkill>& schema);
    // What the level after this one costs.
    static List<ResourcesData> PriceOfNextLevel(const SO_Skill& skill, int level);

    void TabControl(Toggle& toggle);
    void ToggleSkill(Toggle& toggle);
    Task<> OnUpgrade();

private:
    enum class GuideStep { None, ChooseTab, ChooseEntry, Upgrade };

    void OnShow() override;
    void OnHide() override;

    void SetSkill();
    // No skill clears the details.
    void RefreshSkillLV(const SO_Skill* skill, int level, int rank);
    void ClearResources();
    void Deselect();

    List<Ref<Node>> SkillFrameList;
    Ref<Image> image_Profile, img_Skill;
    Ref<Node> hint;  // in place of the details while no perk is selected
    Ref<Text> text_SkillTitle, text_SkillDesc, text_Stat;
    Ref<Button> button_Upgrade;
    List<Ref<Text>> text_List, text_ValueList;  // for the levels from 1 up
    List<Ref<Node>> levelMarks;                 // frames the level that the perk has now
    List<Ref<Image>> imgSkillTitleList;
    List<Ref<Toggle>> SkillTapList;     // each with its type as its tag
    List<Ref<Entity_Skill>> SkillList;  // type by type
    List<Ref<Entity_Resource>> ResourceList;

    Ref<Entity_Skill> entity_cSkill;
    GuideStep guideStep = GuideStep::None;
};

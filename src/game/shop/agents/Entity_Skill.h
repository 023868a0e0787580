#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;
class Toggle;

// One perk of one of the selected agent's skills, with its level.
class Entity_Skill : public Component {
public:
    static constexpr int HalfLevel = 5;
    static constexpr Color HalfColor{1, 0.84f, 0}, FullColor{0, 1, 1};

    static void Describe(Schema<Entity_Skill>& schema);

    void SetSkill(int type, int rank);
    void StartFX(int index);

    int indexType = 0;  // -1 for an entry that only shows its rank's letter
    int indexRank = 0;
    Ref<Toggle> toggle_Skill;

private:
    void ShowLevel(int level);

    Ref<Text> text_SkillRank, text_SkillLV, text_SkillName;
    Ref<Image> img_icon, img_UP_Fulfill, img_UP_Half, img_UP_Full;
    Ref<Node> img_UP_Fulfill_Sub;
    List<Picture> sprite_UP_Fulfill;  // below half, from half on, and at the top level
    Picture lock_icon;
};

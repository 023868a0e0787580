#pragma once

#include "engine/scene/Component.h"

class Animator;
class Text;

// The name card of a boss during its close-up.
class Frame_Boss : public Component {
public:
    static void Describe(Schema<Frame_Boss>& schema);

    // For the fighter on or above the node.
    void ShowFrameBoss(Ref<Node> go);
    void HideFrameBoss() { node->Hide(); }

private:
    Ref<Animator> anim;
    Ref<Text> tmp_BossName, tmp_Class, tmp_ClassName;
};

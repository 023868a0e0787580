#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;
struct StageInfo;

// One grade of a simulation map, with its enemies and what they may drop; its node is the toggle that chooses it.
class Entity_SC_Rank : public Component {
public:
    static void Describe(Schema<Entity_SC_Rank>& schema);

    void SetSCEntity(const StageInfo& stage);
    void SetOpen(bool isOpen);

private:
    List<Ref<Image>> EnemyList, RewardList;
    Ref<Text> text_LV;
};

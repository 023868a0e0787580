#pragma once

#include "engine/scene/Component.h"

class Text;

// One sub-mission of the chosen story stage, with its mark.
class Entity_Sub_Mission : public Component {
public:
    static void Describe(Schema<Entity_Sub_Mission>& schema);

    // The mark is that of the run in progress when `isTemp`, and otherwise the saved one.
    void CheckSubMissionClear(bool isTemp);

private:
    int index = 0;
    Ref<Text> text_Sub_Mission;
    Ref<Node> text_Clear;
};

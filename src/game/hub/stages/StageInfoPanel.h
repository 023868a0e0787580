#pragma once

#include "engine/scene/Component.h"

class Entity_Sub_Mission;
class Text;

// The title, the wave and the sub-missions of the stage being played.
class StageInfoPanel : public Component {
public:
    static void Describe(Schema<StageInfoPanel>& schema);

    // The first line is the title, and the last the wave.
    void SetStageInfo(const List<std::string>& strList);
    // Marks the sub-missions as they stand in this run.
    void CheckClearSubMission();

private:
    List<Ref<Text>> textList;
    List<Ref<Entity_Sub_Mission>> subMissionList;
};

#pragma once

#include "engine/scene/Component.h"

class Text;
struct Mission;

// The hub's line that names the current guide mission, and opens the missions when it is tapped.
class Frame_GuideNext : public Component {
public:
    static void Describe(Schema<Frame_GuideNext>& schema);

    void RefreshGuideNext();
    void ShowGuide();

private:
    void OnShow() override { RefreshGuideNext(); }
    // Null when none is left.
    const Mission* FindCurrentMission();

    Ref<Text> text_GuideNext;
    bool isClaimed = false;  // the mission before it is, so this one is a task and not a waiting reward
};

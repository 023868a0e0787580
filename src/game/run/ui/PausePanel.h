#pragma once

#include "engine/scene/Component.h"

class StageInfoPanel;

// Holds time still while it is shown, with the stage's goals and the ways to resume, retry or leave.
class PausePanel : public Component {
public:
    static void Describe(Schema<PausePanel>& schema);

    void OnPause() { node->Show(); }
    void OnResume() { node->Hide(); }
    void OnRetry();
    void OnExit();

private:
    void OnShow() override;
    void OnHide() override;

    void SetStageInfo();

    Ref<StageInfoPanel> stageInfoPanel;
    Ref<Node> B_Retry;
};

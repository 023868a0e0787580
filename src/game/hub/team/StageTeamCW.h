#pragma once

#include "game/hub/team/StageTeamControl.h"

// The relay: the week's maps in one go, each with its own agent.
class StageTeamCW : public StageTeamControl {
public:
    static void Describe(Schema<StageTeamCW>& schema);

    void OnLoadStage();

private:
    void RefreshUI() override;
    int AgentOn(int slot) const override;
    int BestSeconds(int slot) const override;
    bool CheckSelectedAll() const;
};

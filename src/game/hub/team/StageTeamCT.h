#pragma once

#include "game/hub/team/StageTeamControl.h"

// The tracks: each of the week's maps is run on its own, and then keeps its record and stays locked until it is reset.
class StageTeamCT : public StageTeamControl {
public:
    static void Describe(Schema<StageTeamCT>& schema);

    // Offers the reset instead when the track is locked.
    void ShowAgentSelectPanel(int map) override;
    void OnLoadStage(int map);

private:
    void RefreshUI() override;
    const Picture& CardPicture(int map) const override;
    int AgentOn(int slot) const override;
    int BestSeconds(int slot) const override;
    bool IsLocked(int map) const;
    bool IsLastWeeks(int map);
    Task<> CheckUnlockAgent(int map);

    List<Ref<Animator>> animFXList;  // the locks, by map
};

#pragma once

#include "game/core/ui/UI.h"

class Button;
class ScrollView;
class Toggle;
struct Mission;

// The missions screen: the chain of guide missions on its first tab and a mission group on each other, with the
// claiming of their rewards (UIMISSIONClaims.cpp).
class UIMISSION : public UI {
public:
    static void Describe(Schema<UIMISSION>& schema);

    // A tab is tagged with its number, and a mode's toggle named by its story mode.
    void TabControl(Toggle& tab);
    void OnToggleMode(Toggle& toggle);

    // Of the group on show.
    Task<> ClaimReward(int index);
    Task<> ClaimRewardAll();
    // Brings a save from before the guide pointers up to date, and restarts.
    Task<> OnConverter();

private:
    void OnStart() override;
    void OnShow() override;
    void OnHide() override;

    int CurrentGroup() const;
    void SetMission();
    void SetGuideCells();
    void SetMissionCells();
    void InstantiateCellMission(const Mission& mission);
    void SetScrollPosition();
    void CheckMissionTab();

    static bool IsListed(const Mission& mission);
    static bool IsClaimable(const Mission& mission);
    // Without isNoti the rewards are granted silently.
    static void Claim(const Mission& mission, bool isNoti = true);
    static void CheckGuideDialog(int index);

    List<Ref<Toggle>> missionTabList;
    List<Ref<Node>> missionTabMarkList;
    Ref<Node> Frame_Guide, Frame_Mission;
    Ref<ScrollView> tr_GuideList, tr_MissionList;
    Template cell_Guide, cell_Mission;
    Ref<Button> B_GetAll;
    Ref<Node> text_Daily, text_Empty, Cover_Converter;

    int currentIndexSort = -1;  // the tab
    int indexMode = 0;
    List<int> missionCompletedList;  // the tab's claimable missions
    bool isMissionMark = false;      // some tab has a mission to claim
    bool isClaimAll = false;
};

#pragma once

#include "engine/scene/Component.h"

class Animator;
class Button;
class Entity_Sub_Mission;
class Image;
class RewardStrip;
class Slider;
class Text;
class Toggle;

// The outcome of a run, and the ways on from it. Time stands still while it is shown. It is filled once per run, so
// hiding it for a screenshot offers and sends nothing twice.
class ResultPanel : public Component {
public:
    static void Describe(Schema<ResultPanel>& schema);

    void ShowResult();

    void OnEnd();
    void OnRetry();
    void OnNext();
    void OnAds();
    void OnShare();
    void OnDetail(Toggle& toggle);
    void OnCancelAutoRetry();
    // Rings when the run has raised the agent's or the account's level; the panel's entrance times it.
    void RingLevelUp();

    Ref<Button> B_ADS;

private:
    void OnShow() override;
    void OnHide() override;

    void SetResult();
    void SetTitle();
    void SetAgent();
    void SetAccount();
    void SetScore();
    void SetDetails();
    void SetButtons();
    void ShowDetails(bool isDetailed);
    void CheckAutoRetry();
    Routine R_AutoRetry();

    bool hasLevelledUp = false;

    Ref<Animator> anim;
    Ref<Image> img_AgentBG, img_Result, img_AgentProfile, img_ScoreRank;
    List<Picture> agentBGList;
    List<Picture> resultImgList;  // failed, cleared
    List<Picture> sprite_RankList;
    Ref<Text> text_StageTitle, text_Time, text_Score;
    Ref<Text> text_AgentLV, text_AgentEXP, text_AgentPercent, text_AccountLV, text_AccountEXP, text_AccountPercent;
    Ref<Slider> slider_AgentEXP, slider_AccountEXP;
    Ref<Node> text_MissionClear, text_MissionFail;

    Ref<Toggle> toggle_Detail;
    Ref<Node> Frame_Detail, Frame_SubMission, Frame_Reward, Frame_Advice;
    Ref<Text> text_tDMG, text_tHIT, text_aDMG, text_tDMG_E, text_tHIT_E, text_aDMG_E, text_Combo, text_Defeat;
    List<Ref<Entity_Sub_Mission>> sub_MissionList;
    Ref<RewardStrip> C_Reward;

    Ref<Button> B_RETRY, B_NEXT;
    Ref<Node> oRETRY, oNEXT;
    Ref<Text> text_ADS;
    Ref<Node> Frame_AutoRetry;
    Ref<Text> text_RetryAuto;
};

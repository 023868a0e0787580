/*
 * Fills the end screen of a run from the run log, the account data and the shared stage state,
 * then acts on the player's choice. ShowResult is the way in: it closes the pause panel, shows the
 * node, which stops time, fills every part and only then starts the entrance animation. SetButtons
 * decides which ways on are offered, and CheckAutoRetry reads that outcome to start a countdown
 * that ends in the same OnRetry as the button.
 */
#include "game/run/ui/ResultPanel.h"

#include <numeric>

#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/Platform.h"
#include "game/core/services/SoundManager.h"
#include "game/core/services/TimeScaler.h"
#include "game/core/ui/Labels.h"
#include "game/core/ui/StackPanel.h"
#include "game/data/ads/AdsManager.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/hub/stages/Entity_Sub_Mission.h"
#include "game/hub/widgets/SyncPanel.h"
#include "game/run/GameManager.h"
#include "game/run/LogManager.h"
#include "game/run/RunCost.h"
#include "game/run/RunPreferences.h"
#include "game/run/ui/PausePanel.h"
#include "game/run/ui/RewardStrip.h"
#include "game/run/ui/StageTitle.h"
#include "game/run/ui/UICOMBAT.h"

REGISTER_CLASS(ResultPanel);

namespace {

constexpr int AdvertCoinsPerEnergy = 50;
constexpr int AutoRetrySeconds = 3;

// The figures behind one experience bar. ShowProgress divides by required, so it must not be 0;
// gain is what the run is worth, whether or not it has been paid yet.
struct Progress {
    int level, experience, required, gain;
};

// Answers whether the gain takes the level up. Once it is paid, what is left over of a level-up is less than the gain.
bool ShowProgress(const Progress& progress, Text& level, Text& gain, Text& percent, Slider& bar) {
    const bool isClear = SDB::GM->LM->isClear;
    const bool isPaid = SDB::GM->IsRewardPaid();
    // The bar adds the gain itself only while it is unpaid, because afterwards the experience
    // already contains it. With 40 of 100 and a gain of 30, the unpaid bar stands at 0.7; once
    // paid, the experience reads 70 and gives 0.7 again.
    const int unpaid = isClear && !isPaid ? progress.gain : 0;
    level.SetText(LevelLabel(progress.level));
    gain.SetText(isClear ? fmt::format("EXP + {}", progress.gain) : "EXP");
    // The product is taken in 64 bits so that a large experience cannot overflow an int. The
    // division drops the fraction: 2 of 3 reads 66%.
    percent.SetText(fmt::format("{}%", 100LL * progress.experience / progress.required));
    bar.SetValue(static_cast<float>(progress.experience + unpaid) / static_cast<float>(progress.required));
    if (!isClear || progress.gain <= 0) return false;
    // With 80 of 100 and a gain of 30, the unpaid sum of 110 reaches 100. Once paid, 10 are left
    // over, and 10 is less than 30. Without a level-up, 40 becomes 70, which is not less than 30.
    return isPaid ? progress.experience < progress.gain : progress.experience + progress.gain >= progress.required;
}

// The group is tested before the type, so a story stage is named by its place whatever its type.
// SC has its own saved grade; the types without a case fall back to the stage grade.
std::string TitleText() {
    const auto graded = [](int grade) {
        return fmt::format("{}   {} RANK", StageTitle::TypeName(), DBHelper::GetRANKString(grade));
    };
    if (SDB::stageGroup == StageGroup::STORY) return StageTitle::TypeName() + "   " + StageTitle::StoryPlace();
    if (SDB::stageGroup == StageGroup::SC) return graded(SDB::SavedSCGrade);
    switch (SDB::stageType) {
        case StageType::LEGEND:
            return fmt::format("{}   {}{}", StageTitle::TypeName(), SDB::GM->LM->rewardWave, SDB::GetLang("FLOOR"));
        case StageType::TRIAL:
        case StageType::CW:
        case StageType::CT: return StageTitle::TypeName() + "   CLEAR";
        default: return graded(SDB::SavedStageGrade);
    }
}

// The stage group decides what a retry costs: training and event tickets, or energy for every
// other group. This only compares the stock with the price and spends nothing.
bool CanPayForRetry() {
    DBHelper& db = *SDB::dbHelper;
    switch (SDB::stageGroup) {
        case StageGroup::TRAINING:
            return db.GetInvenQty(Item::TrainingTicket) >= RunCost::TrainingTickets(SDB::stageType);
        case StageGroup::EVENT: return db.GetInvenQty(Item::EventTicket) >= RunCost::EventTickets;
        default: return db.GetAccountEnergy() >= SDB::cStageInfo->energyCost;
    }
}

// The last stage of a chapter still has a successor while the chapter is below maxChapter, so the
// answer is false only when both limits are reached.
bool HasNextStage() {
    return SDB::SavedStoryStage < Story::LastStage || SDB::SavedStoryChapter < SDB::maxChapter;
}

}  // namespace

void ResultPanel::Describe(Schema<ResultPanel>& schema) {
    schema.Field("anim", &ResultPanel::anim)
        .Field("img_AgentBG", &ResultPanel::img_AgentBG)
        .Field("agentBGList", &ResultPanel::agentBGList)
        .Field("img_Result", &ResultPanel::img_Result)
        .Field("resultImgList", &ResultPanel::resultImgList)
        .Field("text_StageTitle", &ResultPanel::text_StageTitle)
        .Field("text_Time", &ResultPanel::text_Time)
        .Field("img_AgentProfile", &ResultPanel::img_AgentProfile)
        .Field("text_AgentLV", &ResultPanel::text_AgentLV)
        .Field("text_AgentEXP", &ResultPanel::text_AgentEXP)
        .Field("text_AgentPercent", &ResultPanel::text_AgentPercent)
        .Field("slider_AgentEXP", &ResultPanel::slider_AgentEXP)
        .Field("text_AccountLV", &ResultPanel::text_AccountLV)
        .Field("text_AccountEXP", &ResultPanel::text_AccountEXP)
        .Field("text_AccountPercent", &ResultPanel::text_AccountPercent)
        .Field("slider_AccountEXP", &ResultPanel::slider_AccountEXP)
        .Field("text_Score", &ResultPanel::text_Score)
        .Field("img_ScoreRank", &ResultPanel::img_ScoreRank)
        .Field("sprite_RankList", &ResultPanel::sprite_RankList)
        .Field("toggle_Detail", &ResultPanel::toggle_Detail)
        .Field("Frame_Detail", &ResultPanel::Frame_Detail)
        .Field("text_tDMG", &ResultPanel::text_tDMG)
        .Field("text_tHIT", &ResultPanel::text_tHIT)
        .Field("text_aDMG", &ResultPanel::text_aDMG)
        .Field("text_tDMG_E", &ResultPanel::text_tDMG_E)
        .Field("text_tHIT_E", &ResultPanel::text_tHIT_E)
        .Field("text_aDMG_E", &ResultPanel::text_aDMG_E)
        .Field("text_Combo", &ResultPanel::text_Combo)
        .Field("text_Defeat", &ResultPanel::text_Defeat)
        .Field("Frame_SubMission", &ResultPanel::Frame_SubMission)
        .Field("sub_MissionList", &ResultPanel::sub_MissionList)
        .Field("text_MissionClear", &ResultPanel::text_MissionClear)
        .Field("text_MissionFail", &ResultPanel::text_MissionFail)
        .Field("Frame_Reward", &ResultPanel::Frame_Reward)
        .Field("Frame_Advice", &ResultPanel::Frame_Advice)
        .Field("C_Reward", &ResultPanel::C_Reward)
        .Field("B_ADS", &ResultPanel::B_ADS)
        .Field("text_ADS", &ResultPanel::text_ADS)
        .Field("B_RETRY", &ResultPanel::B_RETRY)
        .Field("oRETRY", &ResultPanel::oRETRY)
        .Field("B_NEXT", &ResultPanel::B_NEXT)
        .Field("oNEXT", &ResultPanel::oNEXT)
        .Field("Frame_AutoRetry", &ResultPanel::Frame_AutoRetry)
        .Field("text_RetryAuto", &ResultPanel::text_RetryAuto)
        .Operation("OnEnd", &ResultPanel::OnEnd)
        .Operation("OnRetry", &ResultPanel::OnRetry)
        .Operation("OnNext", &ResultPanel::OnNext)
        .Operation("OnAds", &ResultPanel::OnAds)
        .Operation("OnShare", &ResultPanel::OnShare)
        .Operation("OnDetail", &ResultPanel::OnDetail)
        .Operation("OnCancelAutoRetry", &ResultPanel::OnCancelAutoRetry)
        .Operation("RingLevelUp", &ResultPanel::RingLevelUp);
}

// The pause panel has to close before this node is shown: its OnHide resumes time and this panel's
// OnShow stops it. The other way round, the resume would come last.
void ResultPanel::ShowResult() {
    SDB::UM->pausePanel->OnResume();  // open if the save found no network
    node->Show();
    SetResult();
    anim->SetTrigger("SHOW");
}

void ResultPanel::OnShow() {
    SDB::TS->PauseTime();
}

void ResultPanel::OnHide() {
    // The countdown's frame closes along with the panel, so that showing the node again does not
    // bring it back.
    Frame_AutoRetry->Hide();
    if (SDB::TS) SDB::TS->ResumeTime();
}

// ---- Filling

void ResultPanel::SetResult() {
    const LogManager& log = *SDB::GM->LM;
    img_AgentBG->SetPicture(agentBGList[SDB::dbHelper->GetSelectedAgentIndex()]);
    // The flag serves as the index: false picks picture 0, true picture 1.
    img_Result->SetPicture(resultImgList[log.isClear]);
    text_MissionClear->SetShown(log.isClear);
    text_MissionFail->SetShown(!log.isClear);
    SetTitle();
    // Has to be cleared before SetAgent and SetAccount, since both only add their answer to it.
    hasLevelledUp = false;
    SetAgent();
    SetAccount();
    SetScore();
    SetDetails();
    if (SDB::stageGroup == StageGroup::STORY)
        for (const Ref<Entity_Sub_Mission>& line : sub_MissionList) line->CheckSubMissionClear(false);
    C_Reward->SetRewards(log.dicReward);
    // The details are also closed by a direct call, so the frames are right even if the toggle was
    // already off.
    toggle_Detail->SetOn(false);
    ShowDetails(false);
    // The order matters: CheckAutoRetry takes the visibility of B_RETRY as the answer to whether a
    // retry can be paid for.
    SetButtons();
    CheckAutoRetry();
}

void ResultPanel::SetTitle() {
    text_StageTitle->SetText(TitleText());
    text_StageTitle->SetColor(StageTitle::TitleColor());
    // For CW the time is the sum of this list, so entries of 60, 75 and 90 reach the formatter as
    // 225, and an empty list as 0. Other stages show the log's own time.
    const List<int>& relayTimes = SDB::dbHelper->teamRankTimeList;
    text_Time->SetText(SDB::stageType == StageType::CW
                           ? DBHelper::ConvertTimeToString(std::accumulate(relayTimes.begin(), relayTimes.end(), 0))
                           : SDB::GM->LM->GetTimeString());
}

void ResultPanel::SetAgent() {
    DBHelper& db = *SDB::dbHelper;
    const StageInfo& stage = *SDB::cStageInfo;
    const int level = db.GetSelectedAgentLV();
    img_AgentProfile->SetPicture(db.GetSelectedAgentData().icon_ProfileFull);
    // A lent agent earns nothing.
    const Progress progress{level, stage.isTrialAgent ? 0 : db.GetSelectedAgentEXP(), DBHelper::GetRequireEXP(level),
                            stage.isTrialAgent ? 0 : stage.rewardEXP};
    // A gain of 0, as for a lent agent, can never count as a rise, because ShowProgress answers
    // false before it compares anything.
    const bool rises = ShowProgress(progress, *text_AgentLV, *text_AgentEXP, *text_AgentPercent, *slider_AgentEXP);
    // At the top the experience stays empty, whatever was gained.
    hasLevelledUp |= rises && level < SDB::maxAgentLV;
    // Has to follow ShowProgress, which writes the gain into the same text.
    if (SDB::GM->LM->isClear && level >= SDB::maxAgentLV) text_AgentEXP->SetText("MAX LV");
}

void ResultPanel::SetAccount() {
    DBHelper& db = *SDB::dbHelper;
    const int level = db.GetAccountLV();
    // SC earns the energy cost once for each rewarded wave, other groups once for the run. At a
    // cost of 5, a rewardWave of 4 gives 20, against 5 elsewhere.
    const int payments = SDB::stageGroup == StageGroup::SC ? SDB::GM->LM->rewardWave : 1;
    const Progress progress{level, db.GetAccountEXP(), DBHelper::GetRequireAccountEXP(level),
                            SDB::cStageInfo->energyCost * payments};
    // The compound operator does not short-circuit, so the account's texts and bar are filled even
    // when the agent has already risen.
    hasLevelledUp |=
        ShowProgress(progress, *text_AccountLV, *text_AccountEXP, *text_AccountPercent, *slider_AccountEXP);
}

void ResultPanel::RingLevelUp() {
    // The flag is read but not cleared, so each call after a level-up rings again. It holds its
    // final value only once SetAgent and SetAccount have run.
    if (hasLevelledUp && SDB::SM) SDB::SM->PlaySFX(Sfx::LevelUp);
}

void ResultPanel::SetScore() {
    LogManager& log = *SDB::GM->LM;
    const bool isRanked =
        SDB::stageType == StageType::LEGEND || SDB::stageType == StageType::CW || SDB::stageType == StageType::CT;
    // A failed run in a ranked type shows 0 points and the worst rank, whatever the log holds.
    // Elsewhere even a failed run shows its real score.
    const bool isVoid = isRanked && !log.isClear;
    // GetScore is called before ScoreRank is read, on a log that is not const. Keep this order
    // unless GetScore is known to leave the rank alone.
    text_Score->SetText(ToText(isVoid ? 0 : log.GetScore()));
    img_ScoreRank->SetPicture(sprite_RankList[isVoid ? LogManager::WorstRank : log.ScoreRank]);
    // Only a cleared run in one of the ranked types hands in a score. The fill is the single place
    // that does so, which is why it must not be repeated for the same run.
    if (isRanked && log.isClear) SDB::dbHelper->SetRankScore();
}

void ResultPanel::SetDetails() {
    const LogManager& log = *SDB::GM->LM;
    text_tDMG->SetText(ToText(log.tDMG));
    text_tHIT->SetText(ToText(log.tHIT));
    text_aDMG->SetText(ToText(log.GetaDMG()));
    text_tDMG_E->SetText(ToText(log.tDMG_E));
    text_tHIT_E->SetText(ToText(log.tHIT_E));
    text_aDMG_E->SetText(ToText(log.GetaDMG_E()));
    text_Combo->SetText(ToText(log.MaxCombo));
    text_Defeat->SetText(ToText(log.Counter_Defeat));
}

// The details take the place of the sub-missions and the rewards.
void ResultPanel::ShowDetails(bool isDetailed) {
    const bool isClear = SDB::GM->LM->isClear;
    Frame_Detail->SetShown(isDetailed);
    Frame_SubMission->SetShown(!isDetailed && isClear && SDB::stageGroup == StageGroup::STORY);
    Frame_Reward->SetShown(!isDetailed && (isClear || SDB::stageType == StageType::SC));
    // Has to come last, as it reads the state just given to Frame_Reward. A failed run outside SC
    // gets the advice, while a failed SC run still shows its rewards.
    Frame_Advice->SetShown(!isDetailed && !Frame_Reward->IsShown());
}

void ResultPanel::SetButtons() {
    const LogManager& log = *SDB::GM->LM;
    const bool isSimulation = SDB::stageGroup == StageGroup::SC;
    B_ADS->node->SetShown(isSimulation);
    B_ADS->SetInteractable(true);
    // A rewardWave of 6 at an energy cost of 5 reads 1500 COIN. This is only the label: OnAds
    // passes on the kind of advert and no amount.
    text_ADS->SetText(fmt::format("{} COIN", log.rewardWave * SDB::cStageInfo->energyCost * AdvertCoinsPerEnergy));

    // The tutorial leads back to the hub after every stage.
    const bool isStoryClear = SDB::stageGroup == StageGroup::STORY && log.isClear;
    // True only after a cleared story stage while the TutorialEnd mission is running. Retry and
    // next are then disabled and their lock marks shown.
    const bool isLocked = isStoryClear && SDB::dbHelper->GetMissionStatus(
                                              MissionGroup::Guide, GuideMission::TutorialEnd) == MissionState::Running;
    // A retry that cannot be paid for is hidden, while one locked by the tutorial stays visible
    // but disabled.
    B_RETRY->node->SetShown(!isSimulation && CanPayForRetry());
    B_RETRY->SetInteractable(!isLocked);
    oRETRY->SetShown(isLocked);
    B_NEXT->node->SetShown(isStoryClear);
    B_NEXT->SetInteractable(!isLocked && HasNextStage());
    oNEXT->SetShown(isLocked);
}

// ---- The automatic retry

void ResultPanel::CheckAutoRetry() {
    if (!SDB::UM->UICombat->toggle_Auto->IsOn() || !Platform::Get().IsReachable()) return;
    // Without the button the player is told that energy is missing, except in SC, where the button
    // is hidden for good and its absence says nothing about the cost.
    if (B_RETRY->node->IsShown())
        RestartRoutine("R_AutoRetry", R_AutoRetry());
    else if (SDB::stageGroup != StageGroup::SC)
        SDB::SP->ShowAtOnce(SDB::GetLang("NEED_MORE_ENERGY"), Sfx::Refusal);
}

Routine ResultPanel::R_AutoRetry() {
    Frame_AutoRetry->Show();
    // Shows 3, 2 and 1 for a second each, then 0 without a wait, so the retry comes after three
    // seconds. The wait uses real time because game time stands still under this panel.
    for (int left = AutoRetrySeconds; left >= 0; --left) {
        text_RetryAuto->SetText(ToText(left));
        if (left > 0) co_await RealSeconds(1);
    }
    device::Preferences& preferences = Platform::Get().preferences;
    // These have to be saved before the scene is loaded. In the next run UICOMBAT reads AutoPlay,
    // switches auto-play on and sets the value back to 0.
    preferences.SetInt(RunPreference::StoryDialogue, 0);
    preferences.SetInt(RunPreference::AutoPlay, 1);
    preferences.Save();
    // While the sync panel is open the scene is not reloaded; the player gets a message and has to
    // retry by hand.
    if (SDB::UM->syncPanel->node->IsShown())
        SDB::SP->ShowAtOnce(SDB::GetLang("RETRY_LATER"));
    else
        OnRetry();
}

void ResultPanel::OnCancelAutoRetry() {
    Frame_AutoRetry->Hide();
    // The name must match the one given to RestartRoutine in CheckAutoRetry, or the countdown
    // would run on behind the hidden frame and still reload.
    StopRoutine("R_AutoRetry");
}

// ---- The buttons

void ResultPanel::OnEnd() {
    node->Hide();
    SDB::UM->EndCombat();
}

void ResultPanel::OnRetry() {
    // Neither checks nor takes the price; the button is kept out of reach in SetButtons when it
    // cannot be paid.
    Scene::Load(Scene::CurrentName());
}

void ResultPanel::OnNext() {
    if (!HasNextStage()) return;
    DBHelper& db = *SDB::dbHelper;
    // After the last stage the next one is stage 0 of the following chapter: from the end of
    // chapter 2 it goes to chapter 3, stage 0. Otherwise the chapter stays and the stage rises by
    // one. The mode is kept in both cases.
    const bool endsChapter = SDB::SavedStoryStage >= Story::LastStage;
    const int chapter = SDB::SavedStoryChapter + (endsChapter ? 1 : 0);
    const int stage = endsChapter ? 0 : SDB::SavedStoryStage + 1;
    const StageInfo& next =
        db.dicStoryInfo.At(DBHelper::MakeStoryLoadKey(chapter, stage))->stageInfoList[SDB::SavedStoryMode];
    // The energy is measured against the next stage's cost, which may differ from that of the run
    // just finished. On a refusal the panel stays open.
    if (db.GetAccountEnergy() >= next.energyCost)
        db.LoadStoryInfo(chapter, stage, SDB::SavedStoryMode);
    else
        SDB::SP->ShowAtOnce(SDB::GetLang("NEED_MORE_ENERGY"), Sfx::Refusal);
}

void ResultPanel::OnAds() {
    SDB::GM->ADS->UserOptToWatchAd(AdKind::RunCoins);
}

void ResultPanel::OnShare() {
    SDB::dbHelper->Share();
}

void ResultPanel::OnDetail(Toggle& toggle) {
    ShowDetails(toggle.IsOn());
}

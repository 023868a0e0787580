// The start and the end of combat, and the player's cooldowns.
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/combat/skills/Skill.h"
#include "game/core/Platform.h"
#include "game/core/services/TimeScaler.h"
#include "game/core/ui/UIStackManager.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/hub/dialog/DialogManager.h"
#include "game/run/GameManager.h"
#include "game/run/LegendData.h"
#include "game/run/RunPreferences.h"
#include "game/run/Showdown.h"
#include "game/run/ui/LegendPanel.h"
#include "game/run/ui/UICOMBAT.h"
#include "game/run/ui/UIStatus.h"
#include "game/run/ui/WaveResultPanel.h"

namespace {

// Takes one step's time off per wait, so 2 seconds at a step of 0.02 last about 100 steps. Zero or
// less returns without waiting.
Routine CountSteps(float seconds) {
    for (; seconds > 0; seconds -= Time::Step()) co_await NextStep();
}

// The conversation before the showdown is NIX's alone.
bool OpensWithDialog() {
    // All three tests must pass: a story stage in normal mode, NIX as the agent if it is the
    // showdown, and the dialogue preference set to 1. A preference that holds another number means
    // no conversation.
    if (SDB::stageGroup != StageGroup::STORY || SDB::SavedStoryMode != Story::NormalMode) return false;
    if (Showdown::IsCurrentStage() && SDB::dbHelper->GetSelectedAgentIndex() != Agent::NIX) return false;
    return Platform::Get().preferences.GetInt(RunPreference::StoryDialogue) == 1;
}

}  // namespace

void UIManager::StartCombat() {
    SDB::isCombat = true;
    // EndCombat uses the same routine name, so a start and an end never count at the same time.
    RestartRoutine("CountDown", R_CountStart());
    if (const Ref<UIStackManager> stack = UIStackManager::Instance()) stack->CloseAllStackUI();
    ShowHubUI(false);
    ShowCombatUI();
}

Routine UIManager::R_CountStart() {
    // Decided once, before the count. The same answer sets isTalking ahead of InGameBegin and
    // picks the branch below, so the two cannot disagree if a preference changes meanwhile.
    const bool hasDialog = OpensWithDialog();
    SDB::dbHelper->isTalking = hasDialog;
    SDB::GM->InGameBegin();
    ShowCountDown("");
    anim_CountDown->SetTrigger("START");
    co_await CountSteps(CountDownTime);
    Panel_CountDown->Hide();

    // One of three openings follows the count: a conversation, the legend panel or the first
    // spawn. Only the last one spawns enemies here. InGamePlay comes after whichever was chosen.
    if (hasDialog) {
        StartStoryDialog();
    } else if (SDB::stageType == StageType::LEGEND) {
        // The panel opens on legend data that has already been reset, so nothing from an earlier
        // run shows in it.
        SDB::dbHelper->legendData->ResetData();
        legendPanel->ShowLengendPanel();
    } else {
        SDB::GM->SpawnWithDelay(SDB::GetEnemyQty());
    }
    SDB::GM->InGamePlay();
}

// The conversation's end brings the first wave.
void UIManager::StartStoryDialog() {
    // Extra chapters are numbered from Story::ExtraChapter up, and the subtraction makes them
    // start at 0 in their own dialog group. Stage 3 of the second extra chapter gives chapter 1,
    // and so dialog 1 * StagesPerChapter + 3.
    const bool isExtra = SDB::SavedStoryChapter >= Story::ExtraChapter;
    const int chapter = SDB::SavedStoryChapter - (isExtra ? Story::ExtraChapter : 0);
    DM->TriggerDialog(isExtra ? DialogGroup::ExtraChapter : DialogGroup::Story,
                      chapter * Story::StagesPerChapter + SDB::SavedStoryStage);
}

void UIManager::EndCombat() {
    SDB::isCombat = false;
    SDB::dbHelper->isTalking = false;
    // A run can end while it is paused, so time resumes before either way out. A play scene then
    // leaves for the main scene, while in the hub the same scene gets its screens back.
    SDB::TS->ResumeTime();
    if (isPlayScene) return SDB::BackToMainScene();

    // This also stops a start that is still counting, which would wake the player in the hub.
    RestartRoutine("CountDown", R_CountEnd());
    ShowHubUI(true);
    HideCombatUI();
}

Routine UIManager::R_CountEnd() {
    SDB::GM->InGameEnd();
    ShowCountDown("RETURN");
    // Half the length of the opening count: 1 second with the default CountDownTime of 2.
    co_await CountSteps(CountDownTime / 2);
    Panel_CountDown->Hide();
}

// Hiding the overlay first rewinds its animation.
void UIManager::ShowCountDown(const std::string& text) {
    Panel_CountDown->Hide();
    text_CountDown->SetText(text);
    Panel_CountDown->Show();
}

void UIManager::ShowCombatUI() {
    UICombat->node->Hide();  // in case it is still fading from the last run
    UICombat->node->Show();
    UICombat->anim->SetTrigger("SHOW");
    CheckSkillUnlock();
}

// Effects, status and combo are cleared for the next run. The node itself stays shown so that the
// HIDE animation can play, which is why ShowCombatUI hides it before showing it.
void UIManager::HideCombatUI() {
    UICombat->ClearAllFX();
    UICombat->uiStatus->ClearStatus();
    UICombat->ResetCombo();
    UICombat->anim->SetTrigger("HIDE");
    waveResultPanel->node->Hide();
}

// Runs only when the combat screen is shown, so a new rank takes effect at the next start.
void UIManager::CheckSkillUnlock() {
    const int rank = SDB::dbHelper->GetSelectedAgentRANK();
    UICombat->B_Skill0->SetInteractable(rank >= UnlockRank::Skill0);
    UICombat->B_Skill1->SetInteractable(rank >= UnlockRank::Skill1);
}

// The routine's name must match the one in InitSkillCooldown, or a reset would leave this fill
// running. The same holds for the two skills below.
void UIManager::Evade(Ref<Skill> skill) {
    StartRoutine("Evade", R_Cooldown(skill, UICombat->Cooldown_Evade));
}

void UIManager::Skill0(Ref<Skill> skill) {
    RestartRoutine("Skill0", R_Cooldown(skill, UICombat->Cooldown_Skill0));
}

void UIManager::Skill1(Ref<Skill> skill) {
    RestartRoutine("Skill1", R_Cooldown(skill, UICombat->Cooldown_Skill1));
}

// The skill is ready one step after the fill has passed full. A cooldown of 0 leaves it ready at once.
Routine UIManager::R_Cooldown(Ref<Skill> skill, Ref<Image> image) {
    // With a cooldown of 1 and a step of 0.5 the fills are 0, 0.5, 1 and 1.5, and the skill is
    // ready after the fourth wait. The test for more than 0 also keeps the division from running
    // on a zero cooldown.
    const float initial = skill->fCooldown;
    float current = initial;
    for (float progress = 0; initial > 0 && progress <= 1; current -= Time::Step()) {
        progress = 1 - current / initial;
        image->SetFill(progress);
        co_await NextStep();
    }
    skill->isCooldown = false;
}

// The routines stop first, since a running one would overwrite the full picture at its next step.
// Only the pictures are reset: a stopped routine no longer clears its skill's isCooldown.
void UIManager::InitSkillCooldown() {
    for (const char* fill : {"Evade", "Skill0", "Skill1"}) StopRoutine(fill);
    for (const Ref<Image>& image : {UICombat->Cooldown_Evade, UICombat->Cooldown_Skill0, UICombat->Cooldown_Skill1})
        image->SetFill(1);
}

void UIManager::Pause() {
    SDB::TS->PauseTime();
}

void UIManager::Resume() {
    SDB::TS->ResumeTime();
}

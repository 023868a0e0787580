/*
 * Ties the fight to its on-screen widgets. OnShow sets up the clock, controls, auto-play switch
 * and wave text from the shared run state, and hands the switch's state to the player last, once
 * SetAutoToggle has settled it. After that the public methods take in hits, banners and glows,
 * while two named routines drive the clock and the combo's time limit. The run log is kept in step
 * here too, for banners and for the end of a combo.
 */
#include "game/run/ui/UICOMBAT.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/combat/player/Player.h"
#include "game/combat/skills/Skill.h"
#include "game/core/Platform.h"
#include "game/core/ui/Labels.h"
#include "game/core/ui/StackPanel.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/hub/chat/Frame_Chat.h"
#include "game/hub/widgets/Anim_FX.h"
#include "game/run/GameManager.h"
#include "game/run/LogManager.h"
#include "game/run/RunPreferences.h"
#include "game/run/ui/Frame_Boss.h"
#include "game/run/ui/PausePanel.h"
#include "game/run/ui/UIStatus.h"

REGISTER_CLASS(UICOMBAT);

namespace {

// The letter is shown large, and the two read as one word.
constexpr struct {
    // The least number of hits for the row. The rows must run from high to low, since AddCombo
    // takes the first one reached: 45 hits pass over 100, 80 and 60 and stop at 40. The row at 0
    // guarantees a match.
    int fromHits;
    const char* letter;
    const char* word;
} ComboRanks[] = {{100, "S", "TYLISH!!!"}, {80, "A", "STONISHING!"}, {60, "B", "RILLIANT!"}, {40, "C", "RAZIEST!!!"},
                  {20, "D", "ELICATELY!"}, {10, "E", "XCEPTIONAL!"}, {0, "F", "LAWLESS!"}};

constexpr float UnchargeableFill = 0.7f;

bool AreAllSubMissionsDone() {
    const int mask = SDB::dbHelper->GetSubMission(SDB::SavedStoryChapter, SDB::SavedStoryStage, SDB::SavedStoryMode);
    return DBHelper::GetCompSMQty(mask) == Story::SubMissionCount;
}

// The automatic retry leaves this request for the next run.
bool TakeAutoPlayRequest() {
    device::Preferences& preferences = Platform::Get().preferences;
    if (preferences.GetInt(RunPreference::AutoPlay) != 1) return false;
    // Cleared and saved as soon as it is read, so the request serves one run and a later one does
    // not start on auto-play by itself.
    preferences.SetInt(RunPreference::AutoPlay, 0);
    preferences.Save();
    return true;
}

}  // namespace

void UICOMBAT::Describe(Schema<UICOMBAT>& schema) {
    schema.Extends<UI>()
        .Field("Joystick_Move", &UICOMBAT::Joystick_Move)
        .Field("Joystick_Rotate", &UICOMBAT::Joystick_Rotate)
        .Field("Frame_Attack", &UICOMBAT::Frame_Attack)
        .Field("Frame_AttackSP", &UICOMBAT::Frame_AttackSP)
        .Field("frame_Boss", &UICOMBAT::frame_Boss)
        .Field("anim_MainFX", &UICOMBAT::anim_MainFX)
        .Field("anim_SideFX", &UICOMBAT::anim_SideFX)
        .Field("anim_ButtonFX", &UICOMBAT::anim_ButtonFX)
        .Field("B_EVADE", &UICOMBAT::B_EVADE)
        .Field("B_Skill0", &UICOMBAT::B_Skill0)
        .Field("B_Skill1", &UICOMBAT::B_Skill1)
        .Field("img_Skill0", &UICOMBAT::img_Skill0)
        .Field("img_Skill1", &UICOMBAT::img_Skill1)
        .Field("Cooldown_Evade", &UICOMBAT::Cooldown_Evade)
        .Field("Cooldown_Skill0", &UICOMBAT::Cooldown_Skill0)
        .Field("Cooldown_Skill1", &UICOMBAT::Cooldown_Skill1)
        .Field("Panel_Combo", &UICOMBAT::Panel_Combo)
        .Field("text_ComboRank", &UICOMBAT::text_ComboRank)
        .Field("text_ComboString", &UICOMBAT::text_ComboString)
        .Field("text_Counter", &UICOMBAT::text_Counter)
        .Field("slider_Combo", &UICOMBAT::slider_Combo)
        .Field("anim_UICombo", &UICOMBAT::anim_UICombo)
        .Field("ImageView_Charge", &UICOMBAT::ImageView_Charge)
        .Field("toggle_Auto", &UICOMBAT::toggle_Auto)
        .Field("Auto_Lock", &UICOMBAT::Auto_Lock)
        .Field("Frame_Combo", &UICOMBAT::Frame_Combo)
        .Field("AList", &UICOMBAT::AList)
        .Field("BList", &UICOMBAT::BList)
        .Field("uiStatus", &UICOMBAT::uiStatus)
        .Field("cTime", &UICOMBAT::cTime)
        .Field("cWave", &UICOMBAT::cWave)
        .Field("resetTime", &UICOMBAT::resetTime)
        .Operation("OnPause", &UICOMBAT::OnPause)
        .Operation("ToggleAutoControl", &UICOMBAT::ToggleAutoControl)
        .Operation("OpenChat", &UICOMBAT::OpenChat)
        .Operation("OnFinishedHide", &UICOMBAT::OnFinishedHide);
}

void UICOMBAT::OnShow() {
    // Writes the clock at once, as the routine's first tick comes only after a second.
    CountTime();
    RestartRoutine("R_CountTime", R_CountTime());
    SetControls();
    SetAutoToggle();
    RefeshWaveText();
    SDB::GM->currentPlayer->ToggleAutoControl(toggle_Auto->IsOn());
}

void UICOMBAT::OnFrame() {
    if (!Input::WasPressed("PAUSE")) return;
    PausePanel& pause = *SDB::UM->pausePanel;
    // The key closes an open pause panel without conditions, but opens it through OnPause, which
    // may refuse.
    pause.node->IsShown() ? pause.OnResume() : OnPause();
}

void UICOMBAT::SetControls() {
    const Player& player = *SDB::GM->currentPlayer;
    // Melee agents get the attack frames and the combo marks; the others get the second stick
    // instead.
    const bool isMelee = SDB::GM->CheckCurrentPlayerisMelee();
    Joystick_Move->Show();
    Joystick_Rotate->SetShown(!isMelee);
    for (const Ref<Node>& frame : {Frame_Combo, Frame_Attack, Frame_AttackSP}) frame->SetShown(isMelee);

    DBHelper& db = *SDB::dbHelper;
    const bool canCharge = db.dicEquipment.At(db.GetEquippedKey(EquipSlot::Weapon))->CheckCharge();
    // A weapon that cannot charge gets a fixed partial fill, one that can starts empty.
    ImageView_Charge->SetFill(canCharge ? 0 : UnchargeableFill);
    img_Skill0->SetPicture(player.skill0->so_Skill->icon_Skill);
    img_Skill1->SetPicture(player.skill1->so_Skill->icon_Skill);
}

// Simulations always offer auto-play, and a plain story stage once its sub-missions are done.
void UICOMBAT::SetAutoToggle() {
    const bool isEarned = SDB::stageGroup == StageGroup::STORY &&
                          (SDB::stageType == StageType::WAVE || SDB::stageType == StageType::WIPEOUT);
    const bool isOffered = isEarned ? AreAllSubMissionsDone() : SDB::stageType == StageType::SC;
    toggle_Auto->node->SetShown(isOffered);
    // The lock appears only where auto-play can be earned. Other stages without it show neither
    // switch nor lock.
    Auto_Lock->SetShown(isEarned && !isOffered);
    // Leaves the switch in SC as it stands, and any pending auto-play request untouched.
    if (!isEarned) return;
    if (isOffered)
        toggle_Auto->SetOn(TakeAutoPlayRequest());
    else
        SDB::SP->AddSPanel(SDB::GetLang("NOTICE_AUTO"));
}

void UICOMBAT::ToggleAutoControl(Toggle& toggle) {
    SDB::dbHelper->SetScreenNeverSleep(toggle.IsOn());
    SDB::GM->currentPlayer->ToggleAutoControl(toggle.IsOn());
}

Routine UICOMBAT::R_CountTime() {
    // Each tick is a fixed point in game time, so late frames do not add up: started at 10.3, it
    // waits for 11.3, then 12.3.
    for (double tick = Time::Now() + 1;; ++tick) {
        co_await GameTimeReaches(tick);
        CountTime();
    }
}

void UICOMBAT::CountTime() {
    LogManager& log = *SDB::GM->LM;
    cTime->SetText(SDB::stageType == StageType::EVADE ? log.GetTimeAttackString() : log.GetTimeString());
}

void UICOMBAT::RefeshWaveText() {
    const int wave = SDB::GM->LM->rewardWave + 1;
    const bool isEndless = SDB::stageType == StageType::SC;
    // Hidden first, so a stage with a single wave returns without a label. A rewardWave of 2 reads
    // "ROUND 3" in SC and goes to OutOfLabel as 3 elsewhere.
    cWave->node->Hide();
    if (!isEndless && SDB::cStageInfo->wave < 2) return;
    cWave->SetText(isEndless ? fmt::format("ROUND {}", wave) : OutOfLabel(wave, SDB::cStageInfo->wave));
    cWave->node->Show();
}

// As the rankings write it: the language's text holds any blank that it wants between ("5F", "5 эт.", "5.º").
void UICOMBAT::ShowFloorText(int floor) {
    cWave->SetText(ToText(floor) + SDB::GetLangWithUIText("FLOOR", cWave));
    cWave->node->Show();
}

void UICOMBAT::OnPause() {
    // Refused once the player is dead or the run has ended, so the pause panel cannot open over
    // the end of a run.
    if (!SDB::GM->currentPlayer->FC->isDeath && !SDB::GM->HasEnded()) SDB::UM->pausePanel->OnPause();
}

void UICOMBAT::OpenChat() {
    if (SDB::nick == "GUEST")
        SDB::SP->AddSPanel(SDB::GetLang("CHAT_NICK"));
    else
        SDB::UM->frame_Chat->node->Show();
}

// ---- Banners and glows

void UICOMBAT::Restart_MainFX(MainFX type) {
    // Counted before the effects setting is looked at, so the log does not depend on whether
    // banners are displayed.
    SDB::GM->LM->CountMainFX(type);
    if (!SDB::dbHelper->GetSpecialEffect()) return;
    for (const Ref<Anim_FX>& banner : anim_MainFX) banner->StopFX();
    // The enum value is the index, so the list must hold its banners in the order of MainFX.
    anim_MainFX[static_cast<int>(type)]->RestartFX();
}

void UICOMBAT::Restart_SideFX(SideFX type) {
    // Behind XIS's shield these come too cheaply to count.
    const Player& player = *SDB::GM->currentPlayer;
    if (player.soCharacterInfo->index != Agent::XIS || !player.FC->isInvincibleSkillOn) SDB::GM->LM->CountSideFX(type);
    if (!SDB::dbHelper->GetSpecialEffect()) return;
    const Ref<Anim_FX> wanted = anim_SideFX[static_cast<int>(type)];
    for (const Ref<Anim_FX>& banner : anim_SideFX)
        if (banner != wanted) banner->StopFX();
    wanted->RestartSideFX();
}

void UICOMBAT::ClearAllFX() {
    for (const Ref<Anim_FX>& banner : anim_MainFX) banner->StopFX();
    for (const Ref<Anim_FX>& banner : anim_SideFX) banner->StopFX();
}

void UICOMBAT::Start_ButtonFX(ButtonFX index) {
    Animator& glow = *anim_ButtonFX[static_cast<int>(index)];
    // A glow that is already on is not triggered again; Stop_ButtonFX clears the flag and so
    // allows the next start.
    if (glow.GetBool("START")) return;
    glow.SetBool("START", true);
    glow.SetTrigger("TRIGGER");
}

void UICOMBAT::Stop_ButtonFX(ButtonFX index) {
    anim_ButtonFX[static_cast<int>(index)]->SetBool("START", false);
}

// ---- Combos

void UICOMBAT::AddCombo() {
    Panel_Combo->Show();
    anim_UICombo->SetTrigger("COMBO");
    // Every hit restarts the limit, so the combo lasts as long as no gap reaches resetTime.
    RestartRoutine("R_ComboTimer", R_ComboTimer());
    text_Counter->SetText(fmt::format("{} HITS!", ++counter_Combo));
    const auto& rank =
        *std::ranges::find_if(ComboRanks, [&](const auto& each) { return counter_Combo >= each.fromHits; });
    text_ComboRank->SetText(rank.letter);
    text_ComboString->SetText(rank.word);
}

Routine UICOMBAT::R_ComboTimer() {
    for (float counterTime = 0; counterTime < resetTime; counterTime += Time::Step()) {
        // Runs from 1 down towards 0: with a resetTime of 3, the slider stands at 0.5 after 1.5
        // seconds.
        slider_Combo->SetValue(1 - counterTime / resetTime);
        co_await NextStep();
    }
    ResetCombo();
}

void UICOMBAT::ResetCombo() {
    Panel_Combo->Hide();
    StopRoutine("R_ComboTimer");
    // The log's combo ends together with the counter here, so that both begin the next one afresh.
    SDB::GM->LM->ResetCombo();
    counter_Combo = 0;
}

void UICOMBAT::ShowA(int indexCombo) {
    // A combo step without a mark is ignored. Marks stay lit until ResetComboList hides them all.
    if (AList.HasIndex(indexCombo)) AList[indexCombo]->Show();
}

void UICOMBAT::ShowB(int indexCombo) {
    if (BList.HasIndex(indexCombo)) BList[indexCombo]->Show();
}

void UICOMBAT::ResetComboList() {
    for (const Ref<Node>& mark : AList) mark->Hide();
    for (const Ref<Node>& mark : BList) mark->Hide();
}

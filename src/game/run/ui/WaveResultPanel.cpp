/*
 * Shows the rewards and energy between waves and turns the player's choice into the next wave or
 * the end of the game. Showing the node runs SetWaveList through OnShow, which fills in the texts
 * and, in auto-play, starts the count. When the count runs out, CountDown calls OnGo, the same
 * path as the button. HideWaveResult plays an animation before it hides the node, and OnHide then
 * cancels the calls that are still pending.
 */
#include "game/run/ui/WaveResultPanel.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/combat/player/Player.h"
#include "game/core/ui/Labels.h"
#include "game/data/facade/DBHelper.h"
#include "game/run/GameManager.h"
#include "game/run/LogManager.h"
#include "game/run/ui/RewardStrip.h"

REGISTER_CLASS(WaveResultPanel);

namespace {

constexpr float HideSeconds = 1.5f;

bool IsPlayerDead() {
    return SDB::GM->currentPlayer->FC->isDeath;
}

}  // namespace

void WaveResultPanel::Describe(Schema<WaveResultPanel>& schema) {
    schema.Field("anim", &WaveResultPanel::anim)
        .Field("anim_Counter", &WaveResultPanel::anim_Counter)
        .Field("text_CountDown", &WaveResultPanel::text_CountDown)
        .Field("text_Energy", &WaveResultPanel::text_Energy)
        .Field("text_EnergyCost", &WaveResultPanel::text_EnergyCost)
        .Field("text_Wave", &WaveResultPanel::text_Wave)
        .Field("C_Reward", &WaveResultPanel::C_Reward)
        .Field("B_Stop", &WaveResultPanel::B_Stop)
        .Field("B_Go", &WaveResultPanel::B_Go)
        .Operation("OnGo", &WaveResultPanel::OnGo)
        .Operation("OnStop", &WaveResultPanel::OnStop);
}

void WaveResultPanel::ShowWaveResult() {
    if (IsPlayerDead()) return;
    // Hiding also runs OnHide, which drops a delayed Hide that would otherwise close the panel
    // just after it is shown again.
    node->Hide();  // in case it is still on its way out
    SetButtonsUsable(true);
    node->Show();
    anim->SetTrigger("SHOW");
}

void WaveResultPanel::HideWaveResult() {
    if (!node->IsShown()) return;
    anim->SetTrigger("HIDE");
    CallLater("Hide", HideSeconds, [this] { node->Hide(); });
}

void WaveResultPanel::SetWaveList() {
    if (SDB::GM->currentPlayer->FC->isAuto) {
        anim_Counter->SetTrigger("COUNT");
        CallRepeating("CountDown", 1, 1, [this] { CountDown(); });
        // With count at 3 this direct call shows 3 at once, and the repeats follow with 2, 1 and
        // 0.
        CountDown();
    } else {
        text_CountDown->SetText("NEXT\r\nWAVE");
    }
    text_Energy->SetText(AmountLabel(SDB::dbHelper->GetAccountEnergy()));
    text_EnergyCost->SetText(fmt::format("-{}", SDB::cStageInfo->energyCost));
    text_Wave->SetText(ToText(SDB::GM->LM->rewardWave));
    C_Reward->SetRewards(SDB::GM->LM->dicReward);
}

// The count is kept when the panel closes before it runs out, and the next panel counts on from there.
void WaveResultPanel::CountDown() {
    if (count > 0) {
        text_CountDown->SetText(ToText(count));
        --count;
        return;
    }
    CancelCall("CountDown");
    text_CountDown->SetText("0");
    count = CountDownSeconds;
    // OnGo and OnStop switch the button off, so a count that ends during the hide animation does
    // not start another wave.
    if (B_Go->IsInteractable()) OnGo();
}

void WaveResultPanel::OnGo() {
    if (IsPlayerDead() || SDB::GM->HasEnded()) return;
    SetButtonsUsable(false);
    SDB::GM->SpawnWithDelay(SDB::GetEnemyQty());
    HideWaveResult();
}

void WaveResultPanel::OnStop() {  // NOLINT(bugprone-virtual-near-miss)
    if (IsPlayerDead()) return;
    SetButtonsUsable(false);
    SDB::GM->ClearGame();
    HideWaveResult();
}

void WaveResultPanel::SetButtonsUsable(bool isUsable) {
    B_Go->SetInteractable(isUsable);
    B_Stop->SetInteractable(isUsable);
}

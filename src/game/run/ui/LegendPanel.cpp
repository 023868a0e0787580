/*
 * Runs the choice of a perk between waves. ShowLengendPanel stops the timer and deals the shuffled
 * offer onto the cards; a pick levels up one perk and, after the cards flip back, the next enemies
 * and the timer start. EndLegendMode is the other way out and settles the run. A card is known by
 * its index in the offer, and the pick passes that index on to the legend data.
 */
#include "game/run/ui/LegendPanel.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/run/GameManager.h"
#include "game/run/LegendData.h"
#include "game/run/LogManager.h"
#include "game/run/ui/UICOMBAT.h"

REGISTER_CLASS(LegendPanel);

namespace {

constexpr float FlipBackSeconds = 1;

}  // namespace

void LegendPanel::Describe(Schema<LegendPanel>& schema) {
    schema.Field("anim", &LegendPanel::anim)
        .Field("iconList", &LegendPanel::iconList)
        .Field("cardList", &LegendPanel::cardList)
        .Field("imgList", &LegendPanel::imgList)
        .Field("textList0", &LegendPanel::textList0)
        .Field("textList1", &LegendPanel::textList1)
        .Field("textList2", &LegendPanel::textList2)
        .Operation("ContinueLegendMode", &LegendPanel::ContinueLegendMode)
        .Operation("EndLegendMode", &LegendPanel::EndLegendMode);
}

void LegendPanel::ShowLengendPanel() {
    SDB::GM->LM->StopTimer();
    const List<std::string>& offer = SDB::dbHelper->legendData->GetShuffleLegendList();
    for (int index = 0; index < cardList.Count(); ++index) {
        // A short offer hides the cards left over; perks beyond the last card are not shown.
        cardList[index]->SetShown(offer.HasIndex(index));
        if (offer.HasIndex(index)) SetCard(index, offer[index]);
    }
    isPicked = false;
    node->Show();
    anim->SetTrigger("Flip");
}

void LegendPanel::SetCard(int index, const std::string& perk) {
    const LegendData& perks = *SDB::dbHelper->legendData;
    // The card shows the level that a pick would reach, one above the present one.
    const int level = perks.GetLegendLV(perk) + 1;
    imgList[index]->SetPicture(iconList[GetLegendIndexFromString(perk)]);
    textList0[index]->SetText(SDB::GetLangWithUIText("L0_" + perk, textList0[index]) + ToText(level));
    // The value is a fraction: 0.15 at level 2 reads "LV.2(+ 15%)".
    textList1[index]->SetText(fmt::format("LV.{}(+ {}%)", level, RoundToInt(perks.GetLegendNextValue(perk) * 100)));
    textList2[index]->SetText(SDB::GetLangWithUIText("L1_" + perk, textList2[index]));
}

int LegendPanel::GetLegendIndexFromString(const std::string& perk) {
    // The order must match iconList entry for entry: HOMING is at 12 and takes iconList[12].
    static const List<std::string> iconOrder{"ATK",     "DEF",    "VITAL",          "ASPEED",   "MSPEED",
                                             "SKILL0",  "SKILL1", "PROJECTILEMASS", "ELEMENT0", "ELEMENT1",
                                             "TRIGGER", "BOUNCE", "HOMING",         "HEAL",     "MULTISHOT"};
    // An unknown perk gives -1, which is raised to 0 and shows the icon of ATK.
    return std::max(0, iconOrder.IndexOf(perk));
}

void LegendPanel::ContinueLegendMode(int index) {
    // Sets the flag and tests its old value in one step, so a second press while the cards flip
    // back cannot level up another perk.
    if (std::exchange(isPicked, true)) return;
    anim->SetTrigger(fmt::format("FlipBack{}", index));
    SDB::dbHelper->legendData->LevelUpLegend(index);
    CallLater("Delay_ContinueLegendMode", FlipBackSeconds, [this] { Delay_ContinueLegendMode(); });
}

void LegendPanel::Delay_ContinueLegendMode() {
    GameManager& run = *SDB::GM;
    node->Hide();
    // The run may end during the wait; the panel still closes, but no enemies or timer start.
    if (run.HasEnded()) return;
    SDB::UM->UICombat->ShowFloorText(run.LM->rewardWave + 1);
    run.SpawnWithDelayLegendEnemy();
    run.LM->StartTimer();
}

void LegendPanel::EndLegendMode() {
    node->Hide();
    // With at least one wave rewarded, stopping counts as a clear; with none it is a failure.
    SDB::GM->LM->rewardWave > 0 ? SDB::GM->ClearGame() : SDB::GM->FailGame();
}

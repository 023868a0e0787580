/*
 * Previews feeding experience items to the selected agent and applies them in one go. SetEXP
 * starts a preview from the stored level and experience, and FeedItem moves cLV, cEXP and
 * tempUseQty forward without touching the data. OnApply takes only the number of items from the
 * preview, leaves the real level to SDB::dbHelper, saves and starts a new preview.
 */
#include "game/shop/agents/Pop_EXP.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/hub/MissionIds.h"
#include "game/core/services/SoundManager.h"
#include "game/core/ui/HoldToRepeat.h"
#include "game/core/ui/Labels.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/dialog/Pointers.h"

REGISTER_CLASS(Pop_EXP);

void Pop_EXP::Describe(Schema<Pop_EXP>& schema) {
    schema.Field("icon_Profile", &Pop_EXP::icon_Profile)
        .Field("icon_Milk", &Pop_EXP::icon_Milk)
        .Field("text_InvenQty", &Pop_EXP::text_InvenQty)
        .Field("text_LV", &Pop_EXP::text_LV)
        .Field("text_PercentEXP", &Pop_EXP::text_PercentEXP)
        .Field("text_EXP", &Pop_EXP::text_EXP)
        .Field("slider_EXP", &Pop_EXP::slider_EXP)
        .Field("B_Plus", &Pop_EXP::B_Plus)
        .Field("B_Max", &Pop_EXP::B_Max)
        .Field("B_Apply", &Pop_EXP::B_Apply)
        .Operation("OnDownPlusEXP", &Pop_EXP::OnDownPlusEXP)
        .Operation("OnUpPlusEXP", &Pop_EXP::OnUpPlusEXP)
        .Operation("OnMax", &Pop_EXP::OnMax)
        .Operation("OnApply", &Pop_EXP::OnApply);
}

void Pop_EXP::OnShow() {
    SetEXP();
    PointIfDue({GuideMission::Level}, Pointer::MaxExperience, B_Max->node);
}

void Pop_EXP::SetEXP() {
    DBHelper& data = *SDB::dbHelper;
    tempUseQty = 0;
    cLV = data.GetSelectedAgentLV();
    cEXP = data.GetSelectedAgentEXP();
    B_Plus->SetInteractable(cLV < SDB::maxAgentLV);
    icon_Profile->SetPicture(data.GetCurrentProfile());
    icon_Milk->SetPicture(data.dicResources[Item::Experience]->icon);
    SetTempEXP();
    data.delegateRefreshUI.Fire();
}

void Pop_EXP::SetTempEXP() {
    const int cRequireEXP = DBHelper::GetRequireEXP(cLV);
    // At the top level AddEXP leaves the surplus in cEXP, which can then exceed the requirement
    // and push the share past 1.
    const float percent = Clamp01(static_cast<float>(cEXP) / static_cast<float>(cRequireEXP));
    text_InvenQty->SetText(AmountLabel(SDB::dbHelper->GetInvenQty(Item::Experience) - tempUseQty));
    slider_EXP->SetValue(percent);
    // Rounded down, so that 0.999 reads 99% and a level doesn't look full too early.
    text_PercentEXP->SetText(ToText(FloorToInt(percent * 100)) + "%");
    text_EXP->SetText(OutOfLabel(cEXP, cRequireEXP));
    text_LV->SetText(LevelLabel(cLV));
}

// One item can carry the agent over several levels. With requirements of 4000 and then 5000, 10000
// from zero gives two levels and leaves 1000 towards the next. The subtraction runs before ++cLV,
// so it uses the same requirement as the test.
void Pop_EXP::AddEXP(int amount) {
    for (cEXP += amount; cLV < SDB::maxAgentLV && cEXP >= DBHelper::GetRequireEXP(cLV); ++cLV)
        cEXP -= DBHelper::GetRequireEXP(cLV);
}

bool Pop_EXP::FeedItem() {
    if (cLV >= SDB::maxAgentLV || tempUseQty >= SDB::dbHelper->GetInvenQty(Item::Experience)) return false;
    ++tempUseQty;
    AddEXP(ExperiencePerItem);
    SetTempEXP();
    return true;
}

void Pop_EXP::OnDownPlusEXP() {
    RestartRoutine("R_PlusEXP", R_HoldToRepeat([this] { return FeedItem(); }));
}

void Pop_EXP::OnUpPlusEXP() {
    StopRoutine("R_PlusEXP");
}

// The loop ends because each item fed raises tempUseQty, and FeedItem refuses once that reaches
// the stock or the level reaches the top.
void Pop_EXP::OnMax() {
    while (FeedItem()) continue;
    PointIfDue({GuideMission::Level}, Pointer::ApplyExperience, B_Apply->node);
}

Task<> Pop_EXP::OnApply() {
    if (tempUseQty == 0) co_return;
    DBHelper& data = *SDB::dbHelper;
    const int agent = data.GetSelectedAgentIndex();
    Tables tables{Table::AgentInfo(agent), Table::INVEN};
    if (!co_await data.LoadOrReport(tables) || data.GetSelectedAgentIndex() != agent) co_return;
    // The count is taken and zeroed in one step after the load, so a second press that was waiting
    // for its own load finds 0 and doesn't spend the items twice.
    if (const int qty = std::exchange(tempUseQty, 0); qty > 0 && data.UpdateItemQty(Item::Experience, -qty, false)) {
        const int oldLevel = data.GetSelectedAgentLV();
        data.SelectedAgentLevelUp(qty * ExperiencePerItem);
        tables.push_back(DBHelper::GetMissionTable(MissionGroup::Achievement));
        if (co_await data.SaveOrReport(tables) && data.GetSelectedAgentLV() > oldLevel && SDB::SM)
            SDB::SM->PlaySFX(Sfx::LevelUp);
    }
    // Also reached when nothing was spent or the save failed, so the preview starts again from
    // what the data holds.
    SetEXP();
}

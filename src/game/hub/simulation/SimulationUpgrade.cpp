// The timed upgrade of the simulation facility. It ends only while the menu is open, or when it is next opened.
#include "base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/Labels.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/simulation/SimulationSetting.h"
#include "game/shop/agents/Entity_Resource.h"
#include "game/shop/agents/Prices.h"

namespace {

// Guards both the button and each use of NextStage: at the highest level there is no next stage to
// read, and one upgrade must end before another begins.
bool CanUpgrade() {
    return SDB::dbHelper->GetSCLV() < SDB::maxSCLV && !SDB::dbHelper->CheckIsUpgrade();
}

}  // namespace

void SimulationSetting::SetSimulationLV() {
    text_LV->SetText(LevelLabel(SDB::dbHelper->GetSCLV()));
    text_Upgrade->SetKey("SC_UPGRADE");
    button_Upgrade->SetInteractable(CanUpgrade());
    // Not awaited: the level and the button are shown at once, and the countdown follows when the
    // server's time arrives.
    if (SDB::dbHelper->CheckIsUpgrade()) Refresh_Upgrade();
}

void SimulationSetting::SetResources() {
    // An empty price hides every slot while an upgrade runs or at the highest level. A price of
    // two resources shows slots 0 and 1 and hides the rest.
    const List<ResourcesData> price = CanUpgrade() ? NextStage().resourceList : List<ResourcesData>();
    for (int slot = 0; slot < ResourceList.Count(); ++slot) ResourceList[slot]->node->SetShown(price.HasIndex(slot));
    ShowPrice(ResourceList, price);
}

Task<> SimulationSetting::UpgradeBegin() {
    DBHelper& db = *SDB::dbHelper;
    const int now = co_await db.GetTotalSeconds();
    if (now == DBHelper::NoServerTime) co_return db.ShowSyncManagerLoadFail();
    const Tables tables{Table::SC, Table::INVEN, Table::MONEY};
    // The tables are loaded before anything is checked or paid, so that the level, the upgrade
    // flag and the resources are current. A failure leaves all of them untouched.
    if (!co_await db.LoadOrReport(tables)) co_return;

    // Asked again because the button's state came from older data, and the loaded tables may
    // already hold a running upgrade. In that case nothing is paid and the menu is only redrawn.
    if (CanUpgrade()) {
        const StageInfo& stage = NextStage();
        if (!PayOrRefuse(stage.resourceList)) co_return;
        // The end is stored as a time of the server's clock, so it also passes while the game is
        // closed. Begun at 1000 with a length of 600, the upgrade ends at 1600.
        db.SetSCFinishTime(now + stage.refClearTime);
        db.SetIsUpgrade("1");
        co_await db.SaveOrReport(tables);
    }
    SetSimulationLV();
    SetResources();
    db.delegateRefreshUI.Fire();
}

Task<> SimulationSetting::Refresh_Upgrade() {
    const int totalSeconds = co_await SDB::dbHelper->GetTotalSeconds();
    if (totalSeconds == DBHelper::NoServerTime) co_return Log::Debug("SERVER TIME IS NULL");
    // The flag is read again because the upgrade may have ended during the wait for the time.
    // Restarting the routine by name keeps one countdown when the menu is refreshed repeatedly.
    if (SDB::dbHelper->CheckIsUpgrade())
        RestartRoutine("R_Upgrade", R_Upgrade(SDB::dbHelper->GetSCFinishTiem() - totalSeconds));
}

Routine SimulationSetting::R_Upgrade(int secondsLeft) {
    // If the end has already passed, secondsLeft is zero or negative, the loop is skipped and the
    // upgrade finishes at once.
    for (; secondsLeft > 0; --secondsLeft) {
        text_Upgrade->SetText(fmt::format("{} min", StartedMinutes(secondsLeft)));
        co_await Seconds(1);
    }
    UpgradeFinish();
}

Task<> SimulationSetting::UpgradeFinish() {
    DBHelper& db = *SDB::dbHelper;
    // The flag is cleared before InitSimulationSetting runs, as SetSimulationLV would otherwise
    // start the countdown again and finish the upgrade twice.
    db.SetIsUpgrade("0");
    db.UpdateSCLV(1);
    db.SetStackMissionCompleted(MissionGroup::Achievement, Achievement::FacilityUpgrades, 1);
    co_await db.SaveOrReport({Table::SC, Table::MISSION2});
    // The menu may have been closed during the save. If it is open, the whole of it is rebuilt,
    // since the new level can open a map or a grade.
    if (IsActive()) InitSimulationSetting();
    db.delegateRefreshUI.Fire();
}

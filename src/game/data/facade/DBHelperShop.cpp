// What the shop's pages remember between visits, and the attendance rewards.
#include "game/core/Platform.h"
#include "game/core/hub/DateText.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/shop/offers/DaysPanel.h"

namespace {

device::Preferences& Preferences() {
    return Platform::Get().preferences;
}

std::string DailyShopColumn(int index) {
    return "D" + ToText(index);
}

// Days count from 1 and wrap around the chart: with seven attendance days, day 7 takes entry 6 and
// day 8 entry 0 again. A day of 0 would give the index -1.
void GrantDay(const List<KVPair>& chart, int days) {
    const KVPair reward = chart[(days - 1) % DBHelper::AttendanceDays];
    SDB::dbHelper->UpdateResource(reward.key, reward.value);
}

}  // namespace

int DBHelper::GetCatnipStoreValue(int slot) {
    return Preferences().GetInt(GetCatnipStoreKey(slot));
}

// The key of slot 0 stands for the whole line-up, so an existing one is left alone. Each slot is
// drawn by itself, and the same article may appear twice.
void DBHelper::InitCatnipStoreList() {
    if (Preferences().Has(GetCatnipStoreKey(0))) return;
    for (int slot = 0; slot < GetCatnipStoreAmount(); ++slot)
        Preferences().SetInt(GetCatnipStoreKey(slot), Random::Below(chartShopList[ShopTab::Catnip].Count()));
    Preferences().Save();
}

bool DBHelper::CheckCatnipStorePurchased(int slot) {
    return Preferences().GetInt(GetCatnipStorePurchasedKey(slot)) != 0;
}

void DBHelper::SetCatnipStorePurchased(int slot) {
    Preferences().SetInt(GetCatnipStorePurchasedKey(slot), 1);
    Preferences().Save();
}

// The refresh is booked before the table is sent, so the save carries the new progress.
void DBHelper::ResetCatnipStore() {
    SetDailyMissionCompleted(MissionGroup::Daily, DailyMission::CatnipRefresh, 1);
    MissionTableSync(MissionGroup::Daily);
    ClearCatnipStore();
}

// The next look at the store draws a new line-up.
void DBHelper::ClearCatnipStore() {
    // Purchase marks go together with the slots; a mark left behind would show a new article as
    // sold.
    for (int slot = 0; slot < GetCatnipStoreAmount(); ++slot) {
        Preferences().Delete(GetCatnipStoreKey(slot));
        Preferences().Delete(GetCatnipStorePurchasedKey(slot));
    }
    Preferences().Save();
}

int DBHelper::GetMissionDailyShop(int group, int index, int fallback) {
    return LoadDBtoInt(GetMissionTable(group), DailyShopColumn(index), ToText(fallback));
}

// The column starts at 1, the value that ResetMissionDailyShop writes, so the first update of a
// missing column stores 2. GetMissionDailyShop leaves the fallback to its caller.
void DBHelper::UpdateMissionDailyShop(int group, int index) {
    AddToColumn(GetMissionTable(group), DailyShopColumn(index), "1", 1);
}

void DBHelper::ResetMissionDailyShop(int group, int index) {
    SaveDB(GetMissionTable(group), DailyShopColumn(index), "1");
}

int DBHelper::GetEventTS(int index) {
    return LoadDBtoInt(Table::EVENT, "TS" + ToText(index), "0");
}

// Counts from 0, unlike the daily shop: the first update stores 1.
void DBHelper::UpdateEventTS(int index) {
    AddToColumn(Table::EVENT, "TS" + ToText(index), "0", 1);
}

std::string DBHelper::GetEventTSTime(int index) {
    return LoadDB(Table::EVENT, "TSTime" + ToText(index), NoDate);
}

void DBHelper::SetEventTSTime(int index, const std::string& time) {
    SaveDB(Table::EVENT, "TSTime" + ToText(index), time);
}

// A missing time and a stored NoDate both read as the current UTC date, which gives callers a date
// to work with in either case.
std::string DBHelper::GetAdsTime(int kind) {
    const std::string time = LoadDB(Table::TIME, "ADS" + ToText(kind), ToDateText(utcDate));
    return time == NoDate ? ToDateText(utcDate) : time;
}

void DBHelper::SetAdsTime(int kind, const std::string& time) {
    SaveDB(Table::TIME, "ADS" + ToText(kind), time);
}

// The reward does not depend on the panel, which is shown only once the armour guide mission
// allows it. Through the last attendance day the newcomer's reward comes on top; later days grant
// from the wrapping chart alone.
void DBHelper::ClaimDailyReward(int days) {
    if (CheckGuideMissionStatus(GuideMission::Armour) && SDB::UM && SDB::UM->daysPanel)
        SDB::UM->daysPanel->ShowDaysPanel();
    GrantDay(chart7DaysList, days);
    if (days <= AttendanceDays) ClaimNewUserReward(days);
}

void DBHelper::ClaimNewUserReward(int days) {
    // The very first visit belongs to the briefing, which would lie over the panel.
    const bool isBriefed = GetMissionStatus(MissionGroup::Guide, GuideMission::Briefing) != MissionState::Running;
    if (isBriefed && SDB::UM && SDB::UM->daysPanel_NewUser) SDB::UM->daysPanel_NewUser->ShowDaysPanel();
    // Granted even when the panel was held back, so the first visit loses no reward.
    GrantDay(chartNewUserList, days);
}

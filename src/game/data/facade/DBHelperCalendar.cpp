// The server's time, the daily and weekly resets, and the simulation facility's timed upgrade. The device's clock plays
// no part, only its time zone.
#include "base/Clock.h"
#include "game/core/hub/DateText.h"
#include "game/core/ui/Labels.h"
#include "game/data/facade/DBHelper.h"
#include "game/data/gateway/BackendManager.h"

namespace {

constexpr int SecondsPerWeek = 7 * DateTime::SecondsPerDay;
constexpr int WeekMapRows = 10;
// The track plays the maps that the wheel played two weeks earlier.
constexpr int TrackRowShift = WeekMapRows - 2;

// The minimum date lies further back than an int can count.
int WholeSeconds(DateTime from, DateTime to) {
    constexpr double limit = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(to.SecondsSince(from), -limit, limit));
}

}  // namespace

const DateTime DBHelper::pivotDate{2020, 3, 16, 4};

Task<DateTime> DBHelper::GetServerUTCAsync() {
    const DateTime now = co_await WithSyncPanel(SDB::BM->GetServerUTCTime());
    if (now == DateTime()) co_return now;
    utcDate = now;
    localDate = Clock::ToLocal(now);
    week = static_cast<int>(localDate.DayOfWeek());
    // A run keeps its week, since the week picks the enemies that it has pools of.
    if (!SDB::isCombat) CurrentWeekIndex = GetCurrentWeekIndex();
    co_return now;
}

Task<int> DBHelper::GetTotalSeconds() {
    const DateTime now = co_await GetServerUTCAsync();
    co_return now == DateTime() ? NoServerTime : static_cast<int>(now.SecondsSince(pivotDate));
}

int DBHelper::GetTotalSecondsFrom(const std::string& time) {
    return WholeSeconds(pivotDate, FromDateText(time));
}

int DBHelper::GetTotalSecondsDiffer(const std::string& time) const {
    return WholeSeconds(FromDateText(time), utcDate);
}

std::string DBHelper::ConvertTimeToString(int seconds) {
    return seconds < DateTime::SecondsPerHour ? MinutesAndSeconds(seconds % DateTime::SecondsPerHour)
                                              : HoursMinutesAndSeconds(seconds);
}

bool DBHelper::CheckToday() {
    if (utcDate == DateTime()) return true;
    const auto dayOf = [&](DateTime utc) { return Clock::ToLocal(utc).AddHours(hourDaily).Date(); };
    const bool isFirstDay = GetLastday() == NoDate;
    if (!isFirstDay && dayOf(FromDateText(GetLastday())) >= dayOf(utcDate)) {
        Log::Debug("SAME DAY - TRUE");
        return true;
    }

    SetLastday(ToDateText(utcDate));
    if (isFirstDay) SetRewardTime(ToDateText(utcDate));
    ClaimDailyReward(SetDays());
    ResetDailyMission();
    // The first day starts its week, so that the next day of the same week keeps the week's records.
    if (isFirstDay)
        SetLastWeekIndex();
    else
        ResetWeekData();
    SetStackMissionCompleted(MissionGroup::Achievement, Achievement::LoginDays, 1);
    ClaimSubscriptionReward();
    TR_TodayTableSync0();
    if (!isFirstDay) ClearCatnipStore();

    delegateRefreshUI.Fire();
    Log::Debug("{} DAY - FALSE", isFirstDay ? "FIRST" : "NEXT");
    return false;
}

int DBHelper::GetDays() {
    return LoadDBtoInt(Table::TIME, "DAYS", "0");
}

int DBHelper::SetDays() {
    AddToColumn(Table::TIME, "DAYS", "0", 1);
    return GetDays();
}

std::string DBHelper::GetLastday() {
    return LoadDB(Table::TIME, "LASTDAY", NoDate);
}

void DBHelper::SetLastday(const std::string& time) {
    SaveDB(Table::TIME, "LASTDAY", time);
}

std::string DBHelper::GetRewardTime() {
    return LoadDB(Table::TIME, "RewardTime", ToDateText(utcDate));
}

void DBHelper::SetRewardTime(const std::string& time) {
    SaveDB(Table::TIME, "RewardTime", time);
}

// A transaction holds five tables, so the week's follows in a second one.
Task<> DBHelper::TR_TodayTableSync0() {
    const Tables tables{Table::TIME, Table::MISSION1, Table::MISSION2, Table::MONEY, Table::INVEN};
    if (co_await TR_SaveAsync(tables) == SDB::success)
        TR_TodayTableSync1();
    else
        ShowSyncManager(tables, [this] { TR_TodayTableSync1(); });
}

void DBHelper::TR_TodayTableSync1() {
    if (isResetWeek) SaveOrReport({Table::WEEKRANKING});
}

// Weeks turn on Monday at 04:00 local time. Until the server's time is known, it is the first week.
int DBHelper::GetWeekNumber() const {
    return std::max(WholeSeconds(pivotDate, localDate), 0) / SecondsPerWeek;
}

int DBHelper::GetCurrentWeekIndex() const {
    return GetWeekNumber() % Element::Count;
}

int DBHelper::GetModifiedWeekIndex(const std::string& key) const {
    if (key == "CW") return GetWeekNumber() % WeekMapRows;
    return key == "CT" ? (GetWeekNumber() + TrackRowShift) % WeekMapRows : 0;
}

bool DBHelper::CheckWeekIndex() {
    return GetWeekNumber() != GetLastWeekIndex();
}

int DBHelper::GetLastWeekIndex() {
    return LoadDBtoInt(Table::TIME, "WeekIndex", "0");
}

void DBHelper::SetLastWeekIndex() {
    SaveDB(Table::TIME, "WeekIndex", GetWeekNumber());
}

void DBHelper::ResetWeekData() {
    isResetWeek = CheckWeekIndex();
    if (!isResetWeek) return;
    SetLastWeekIndex();
    for (const int weekly : {Achievement::TowerFloor, Achievement::WheelClears, Achievement::TrackClears})
        ResetMission(MissionGroup::Achievement, weekly);
    ResetWeekRankingTable();
    ResetTeamWheelAgent();
}

int DBHelper::GetSCLV() {
    return LoadDBtoInt(Table::SC, "LV", "1");
}

void DBHelper::UpdateSCLV(int delta) {
    SaveDB(Table::SC, "LV", std::clamp(GetSCLV() + delta, 1, SDB::maxSCLV));
}

bool DBHelper::CheckIsUpgrade() {
    return LoadDBtoBool(Table::SC, "STATUS", "0");
}

void DBHelper::SetIsUpgrade(const std::string& value) {
    SaveDB(Table::SC, "STATUS", value);
}

int DBHelper::GetSCFinishTiem() {
    return LoadDBtoInt(Table::SC, "TIME", "0");
}

void DBHelper::SetSCFinishTime(int value) {
    SaveDB(Table::SC, "TIME", value);
}

Task<std::string> DBHelper::SetSCFinishTimeAsync(int value) {
    return SaveColumnOrReport(Table::SC, "TIME", ToText(value));
}

/*
 * Moves the clock and checks what a new day or week changes: day counts, weekly tables, records,
 * store offers and login rewards. A visit sets the clock, reads the time through the service and
 * then asks whether it is still the same day. Several tests restart the game before they look, so
 * that they see what was saved and not what was left in memory.
 */
#include "base/Clock.h"
#include "game/core/Platform.h"
#include "game/support/SignedInTest.h"

class Calendar : public SignedInTest {
protected:
    // As the hub does when it opens; true on the same day.
    static bool VisitAt(DateTime utc) {
        Clock::Set(utc);
        // CheckToday works with the time fetched here, so the read must be finished first. Settle
        // then lets the saves that a new day starts come to an end.
        Await(DB().GetTotalSeconds());
        const bool isSameDay = DB().CheckToday();
        Settle();
        return isSameDay;
    }
};

TEST_F(Calendar, TheDayTurnsAtFourInTheDevicesZone) {
    // Eight hours behind UTC, four in the morning is 12:00 UTC. 11:59 on the 8th therefore still
    // belongs to the 7th, and one minute later the day turns. The step back counts no further day,
    // so the total is 2.
    Clock::SetZone(-8 * 60);
    EXPECT_FALSE(VisitAt({2026, 1, 7, 20}));
    EXPECT_TRUE(VisitAt({2026, 1, 8, 11, 59}));
    EXPECT_FALSE(VisitAt({2026, 1, 8, 12}));
    EXPECT_TRUE(VisitAt({2026, 1, 7, 20})) << "a clock that went back";
    Restart();
    EXPECT_EQ(DB().GetDays(), 2);
}

TEST_F(Calendar, WeeksCountFromMondayAtFour) {
    const struct {
        DateTime time;
        int element, wheelRow, trackRow, stones;
    } cases[] = {{{2020, 3, 23, 3, 59}, 0, 0, 8, 10},
                 {{2020, 3, 23, 4}, 1, 1, 9, 40},
                 {{2020, 5, 4, 4}, 2, 7, 5, 20},
                 {{2020, 6, 8, 4}, 2, 2, 0, 20}};
    // The element repeats after 5 weeks, the two tables after 10. Six weeks after 23 March the
    // element is 1 + 6 = 7, so 2, the wheel row is 7 and the track row is 9 + 6 = 15, so 5.
    for (const auto& [time, element, wheelRow, trackRow, stones] : cases) {
        Clock::Set(time);
        Await(DB().GetServerUTCAsync());
        EXPECT_EQ((List<int>{DB().CurrentWeekIndex, DB().GetModifiedWeekIndex("CW"), DB().GetModifiedWeekIndex("CT"),
                             DB().GetElementStoneIndex()}),
                  (List<int>{element, wheelRow, trackRow, stones}))
            << time.ToText();
    }
}

TEST_F(Calendar, AFailedTimeReadKeepsTheLastTime) {
    const DateTime known = Await(DB().GetServerUTCAsync());
    const int element = DB().CurrentWeekIndex;
    FailNext("service.time");
    // A failed read is reported as -1, and the date, weekday and element of the last good read
    // stay in use.
    EXPECT_EQ(Await(DB().GetTotalSeconds()), -1);
    EXPECT_EQ(DB().utcDate, known);
    EXPECT_EQ(DB().week, static_cast<int>(Weekday::Wednesday));
    EXPECT_EQ(DB().CurrentWeekIndex, element);
}

TEST_F(Calendar, TheWeeksResetIsSavedAfterARetry) {
    VisitAt(StartTime);
    DB().SetWeekRankingBestScore("CT", 1, 900);
    // The score is stored before the week turns, so a reset that reached only memory would bring
    // the 900 back after the restart.
    Await(DB().SaveOrReport({Table::WEEKRANKING}));
    DB().PPSaveTeamWheelAgent(2, Agent::ARI);
    DB().PPSaveTeamTrackAgent(2, Agent::ARI);

    FailNextSave(Table::TIME);
    VisitAt(StartTime.AddDays(7));
    PressPopUp("RETRY");
    Restart();
    EXPECT_EQ(DB().GetWeekRankingBestScore("CT", 1), 0);
    // The new week clears the wheel's team to -1 but leaves the track's team alone.
    EXPECT_EQ(DB().PPLoadTeamWheelAgent(2), -1);
    EXPECT_EQ(DB().PPLoadTeamTrackAgent(2), Agent::ARI);
}

TEST_F(Calendar, TheFirstDayStartsItsWeekSoThatTheNextDayKeepsItsRecords) {
    VisitAt(StartTime);
    DB().SetWeekRankingBestScore("CW", 0, 77);
    DB().SetMissionQty(MissionGroup::Achievement, Achievement::WheelClears, 2);
    Await(DB().SaveOrReport({Table::WEEKRANKING, Table::MISSION2}));
    // The next day is a new day in the same week. Had the first visit not noted its week, this one
    // would look like a new week and wipe the 77.
    EXPECT_FALSE(VisitAt(StartTime.AddDays(1)));
    Restart();
    EXPECT_EQ(DB().GetWeekRankingBestScore("CW", 0), 77);
    EXPECT_EQ(DB().GetMissionQty(MissionGroup::Achievement, Achievement::WheelClears), 2);
}

TEST_F(Calendar, ANewDayDrawsANewCatnipStoreWithoutCountingARefresh) {
    VisitAt(StartTime);
    DB().InitCatnipStoreList();
    VisitAt(StartTime.AddDays(1));
    EXPECT_FALSE(Platform::Get().preferences.Has(DBHelper::GetCatnipStoreKey(0)));
    Restart();
    EXPECT_EQ(DB().GetMissionQty(MissionGroup::Daily, DailyMission::CatnipRefresh), 0);
}

TEST_F(Calendar, ANewPlayerGetsBothRewardsForAWeek) {
    DB().chart7DaysList = {{Item::Coin, 1}, {Item::Coin, 20}, {}, {}, {}, {}, {Item::Coin, 300}};
    DB().chartNewUserList.assign(7, {Item::Catnip, 4});
    DB().ClaimDailyReward(7);
    // Day 9 wraps round to day 2 of the chart and pays 20, which makes 320 with the 300 of day 7.
    // The new player's gift is not paid again, so the catnip stays at 4.
    DB().ClaimDailyReward(9);
    EXPECT_EQ(DB().GetCoin(), 320);
    EXPECT_EQ(DB().GetInvenQty(Item::Catnip), 4);
}

// Hours appear from 3600 seconds on and are not turned into days: 360000 seconds read as 100
// hours.
TEST(TimeText, ShowsHoursFromTheFirstWholeHour) {
    for (const auto& [seconds, text] : {std::pair{59, "00 : 59"},
                                        {3599, "59 : 59"},
                                        {3600, "01 : 00 : 00"},
                                        {3661, "01 : 01 : 01"},
                                        {360000, "100 : 00 : 00"}})
        EXPECT_EQ(DBHelper::ConvertTimeToString(seconds), text);
}

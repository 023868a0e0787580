/*
 * Starts a one-time offer when its button first appears, then counts down to its end. The start is
 * stored and saved before the pop-up opens, so later visits resume the same period, and once it
 * has run out the button hides at once.
 */
#include "game/shop/offers/TimeSale.h"

#include "engine/ui/Text.h"
#include "game/core/hub/DateText.h"
#include "game/core/ui/Labels.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/shop/offers/Frame_PopPackage.h"

REGISTER_CLASS(TimeSale);

void TimeSale::Describe(Schema<TimeSale>& schema) {
    schema.Field("indexTS", &TimeSale::indexTS).Field("B_TS", &TimeSale::B_TS).Field("text_Time", &TimeSale::text_Time);
}

Task<> TimeSale::ReCountTime(int index) {
    DBHelper& db = *SDB::dbHelper;
    text_Time->SetText("");
    B_TS->Hide();
    const int totalSec = co_await db.GetTotalSeconds();
    if (db.GetEventTSTime(index) == NoDate) {
        // The one chance starts only at a known time, and in front of the player.
        if (totalSec < 0 || !IsActive()) co_return;
        db.SetEventTSTime(index, ToDateText(db.utcDate));
        co_await db.SaveDBTableAsync(Table::EVENT);
        if (IsActive()) SDB::UM->frame_PopPackage->ShowPackage(index);
    }
    const int targetSec = DBHelper::GetTotalSecondsFrom(db.GetEventTSTime(index)) + SDB::periodTS;
    RestartRoutine("R_CountTime", R_CountTime(totalSec, targetSec));
}

Routine TimeSale::R_CountTime(int totalSec, int targetSec) {
    for (int left = targetSec - totalSec; left > 0; --left) {
        B_TS->Show();
        // More time left than the whole period means that the current time is unknown. With a
        // period of 3600, a start at 1000 and a time of -1, 4601 seconds would be left, so the
        // error is shown instead.
        text_Time->SetText(left > SDB::periodTS ? "NETWORK : ERROR" : HoursMinutesAndSeconds(left));
        co_await RealSeconds(1);
    }
    OnFinishedCount();
}

void TimeSale::OnFinishedCount() {
    B_TS->Hide();
    if (SDB::UM->frame_PopPackage) SDB::UM->frame_PopPackage->HidePackage();
    node->Hide();
}

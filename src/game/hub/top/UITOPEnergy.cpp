// Energy: its regeneration by the server's clock, and the two ways to refill it.
#include "base/Log.h"
#include "engine/ui/Text.h"
#include "game/core/hub/DateText.h"
#include "game/core/services/SoundManager.h"
#include "game/core/ui/Labels.h"
#include "game/core/ui/PopControl.h"
#include "game/core/ui/StackPanel.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/top/UITOP.h"

namespace {

// A refill gives the same points whether credits or an item pay for it.
constexpr int RefillPoints = 50;
constexpr int RefillCredits = 35;
// What GetAccountEnergy gives when there is no value to show; SetEnergy then leaves the old text
// in place.
constexpr int Unreadable = -1;

}  // namespace

void UITOP::SetEnergy() {
    DBHelper& db = *SDB::dbHelper;
    if (db.GetAccountEnergy() == Unreadable) return Log::Debug("SET : GET ENERGY FAIL");
    text_Energy->SetText(OutOfLabel(db.GetAccountEnergy(), db.GetAccountMaxEnergy()));
}

void UITOP::SetCountDown(int seconds) {
    // The counter and its text are set together, so what is shown is what CalcEnergy counts down
    // from.
    timeCounter = seconds;
    text_EnergyTime->SetText(MinutesAndSeconds(seconds));
    SetEnergy();
}

// A tick may still be waiting for the server when the next one comes, so each changes its state before it waits.
Task<> UITOP::CalcEnergy() {
    if (SDB::dbHelper->CheckAccountEnergyFull()) {
        isFull = true;
        needsStamp = false;
        text_EnergyTime->SetText("MAX");
        SetEnergy();
        co_return;
    }
    // The exchange reads and clears isFull in one step, so only the first tick below the maximum
    // starts a stamp. A screen that opens below the maximum has isFull false and keeps the stored
    // time.
    if (std::exchange(isFull, false) || needsStamp) co_await StampEnergyTime();
    // Without a stamp there is no moment to count from, so the countdown waits and the next tick
    // tries again.
    if (needsStamp) co_return;
    if (timeCounter > 0)
        SetCountDown(timeCounter - 1);
    else
        co_await Regenerate();
}

// Regeneration counts from the moment that the energy left its maximum.
Task<> UITOP::StampEnergyTime() {
    // Cleared before the wait, or each tick that comes meanwhile would ask for the time as well.
    needsStamp = false;
    const DateTime now = co_await SDB::dbHelper->GetServerUTCAsync();
    // A default DateTime means that the server gave no time; the flag then brings the next tick
    // back here.
    needsStamp = now == DateTime();
    if (!needsStamp) co_await SaveStamp(now);
}

Task<> UITOP::SaveStamp(DateTime time) {
    co_await SDB::dbHelper->SaveColumnOrReport(Table::USER, "TIME", ToDateText(time));
}

Task<> UITOP::Regenerate() {
    DBHelper& db = *SDB::dbHelper;
    // Set before the wait, so that ticks in the meantime count down instead of starting this
    // again. If a step below fails, it is also the delay before the next try.
    timeCounter = SDB::energyRegenTime;
    const DateTime now = co_await db.GetServerUTCAsync();
    // The table is loaded last, so no request is made for it when there is no time or a stamp is
    // still due.
    if (now == DateTime() || needsStamp || co_await db.LoadDBTableAsync(Table::USER) == SDB::error) co_return;
    if (db.GetAccountLastTime() == NoDate) co_await SaveStamp(now);

    // Held at 0 in case the stored time lies ahead of the server's.
    const int elapsed = std::max(
        DBHelper::GetTotalSecondsFrom(ToDateText(now)) - DBHelper::GetTotalSecondsFrom(db.GetAccountLastTime()), 0);
    if (elapsed >= SDB::energyRegenTime) {
        // Never negative, so energy above the maximum is not taken away.
        const int room = std::max(db.GetAccountMaxEnergy() - db.GetAccountEnergy(), 0);
        db.SetAccountLastTime(ToDateText(now));
        // With a period of 300 seconds, 700 elapsed earn 2 points, but only 1 is added if there is
        // room for 1.
        db.UpdateAccountEnergy(std::min(elapsed / SDB::energyRegenTime, room));
        if (!co_await db.SaveTableOrReport(Table::USER)) co_return;
    }
    // With a period of 300 seconds and 100 elapsed, 200 are left. The result is never 0: an exact
    // multiple gives a whole period.
    SetCountDown(SDB::energyRegenTime - elapsed % SDB::energyRegenTime);
}

void UITOP::CheckEnergyItem() {
    const int items = SDB::dbHelper->GetInvenQty(Item::Energy);
    // An item that the player owns is offered before any purchase. Outside the hub no purchase is
    // offered, only a notice.
    if (items > 0)
        SDB::POP->Ask(fmt::format("{}\r\n\r\n{} : {}", SDB::GetLang("USE_ES"), SDB::GetLang("AMOUNT"),
                                  CountedLabel(SDB::GetItemTitle(Item::Energy), items)),
                      [this] { UseEnergyItem(); });
    else if (SDB::GetActiveSceneIndex() == SceneIndex::Hub)
        SDB::POP->Ask(SDB::GetLang("BUY_ES"), [this] { BuyEnergy(); });
    else
        SDB::SP->Add(SDB::GetLang("NEED_MORE_ENERGY"), Sfx::Refusal);
}

Task<> UITOP::BuyEnergy() {
    return Refill(Table::MONEY, [] { return SDB::dbHelper->UpdateCredit(-RefillCredits); });
}

Task<> UITOP::UseEnergyItem() {
    return Refill(Table::INVEN, [] { return SDB::dbHelper->UpdateItemQty(Item::Energy, -1, false); });
}

// Both arguments are taken by value because this goes on after its waits, when the caller's
// temporaries are gone.
Task<> UITOP::Refill(std::string paidFrom, std::function<bool()> pay) {
    DBHelper& db = *SDB::dbHelper;
    const Tables tables{Table::USER, paidFrom};
    // Loading comes first so that `pay` works on fresh data; if it returns false, no energy is
    // added and nothing is saved.
    if (!co_await db.LoadOrReport(tables) || !pay()) co_return;
    db.UpdateAccountEnergy(RefillPoints);
    // One call saves the energy together with the table that paid for it.
    if (co_await db.SaveOrReport(tables) && SDB::SM) SDB::SM->PlaySFX(Sfx::Purchase);
    db.delegateRefreshUI.Fire();
}

// The three currencies, the updates that save themselves, and the account's level and energy.
#include "game/core/Platform.h"
#include "game/core/hub/DateText.h"
#include "game/core/ui/Labels.h"
#include "game/data/facade/DBHelper.h"
#include "game/data/facade/ExperienceCurve.h"
#include "game/data/facade/Feedback.h"
#include "game/hub/UIManager.h"
#include "game/hub/top/UITOP.h"

namespace {

// Level 1 needs floor(tanh(0.005) * 5000) = 24, level 2 needs 49 and level 100 needs 2310; no
// level needs more than 5000.
constexpr ExperienceCurve AccountCurve{.limit = 5000, .slope = 0.005f};
// What a new account's row holds, for a row that lacks the column.
constexpr const char* StartingEnergy = "50";

// Each currency's column, the notice that refuses spending more than it holds, and the text that announces a gain.
struct Currency {
    int item;
    const char* column;
    const char* refusalKey;
    const char* gainKey;
};

constexpr Currency Currencies[] = {{Item::Coin, "COIN", "NOTI_COIN", "SHOP_COIN"},
                                   {Item::Credit, "CREDIT", "NEED_CREDIT", "SHOP_CREDIT"},
                                   {Item::PremiumCoin, "PCOIN", "NEED_PCOIN", "SHOP_PCOIN"}};

// An advert's reward is saved together with the missions and the time that it booked.
Tables AdvertTables(const std::string& rewardTable) {
    // The reward's table must stay first: RunUpdate loads only the front one, but saves all four.
    return {rewardTable, Table::MISSION1, Table::MISSION2, Table::TIME};
}

}  // namespace

int DBHelper::GetCoin() {
    return LoadDBtoInt(Table::MONEY, "COIN", "0");
}

int DBHelper::GetCredit() {
    return LoadDBtoInt(Table::MONEY, "CREDIT", "0");
}

int DBHelper::GetPCoin() {
    return LoadDBtoInt(Table::MONEY, "PCOIN", "0");
}

bool DBHelper::UpdateCoin(int deltaValue) {
    return UpdateResource(Item::Coin, deltaValue);
}

bool DBHelper::UpdateCredit(int deltaValue) {
    return UpdateResource(Item::Credit, deltaValue);
}

bool DBHelper::UpdatePCoin(int deltaValue) {
    return UpdateResource(Item::PremiumCoin, deltaValue);
}

// Changes the balance in the loaded row; saving the table is up to the caller. An empty gainKey
// keeps a gain silent, but a refusal is shown regardless.
bool DBHelper::UpdateCurrency(const std::string& column, const std::string& refusalKey, const std::string& gainKey,
                              int deltaValue) {
    const int balance = LoadDBtoInt(Table::MONEY, column, "0") + deltaValue;
    // A balance of 30 with a change of -50 would give -20, so it is refused and the 30 stay
    // untouched.
    if (balance < 0) {
        Feedback::Refuse(SDB::GetLang(refusalKey));
        return false;
    }
    if (deltaValue > 0 && !gainKey.empty()) Feedback::Gain(CountedLabel(SDB::GetLang(gainKey), deltaValue), true);
    SaveDB(Table::MONEY, column, balance);
    return true;
}

// An index that is none of the three currencies is taken as an inventory item.
bool DBHelper::UpdateResource(int index, int deltaValue, bool isNoti) {
    for (const Currency& currency : Currencies)
        if (currency.item == index)
            return UpdateCurrency(currency.column, currency.refusalKey, isNoti ? currency.gainKey : "", deltaValue);
    return UpdateItemQty(index, deltaValue, isNoti);
}

// RunUpdate holds a claim in the table that this names, the one whose goods the claim pays out.
std::string DBHelper::TableOf(int index) {
    const bool isCurrency =
        std::ranges::any_of(Currencies, [&](const Currency& currency) { return currency.item == index; });
    return isCurrency ? Table::MONEY : Table::INVEN;
}

// Unlike UpdateCredit, this neither announces the gain nor refuses a negative balance itself.
void DBHelper::RewardCredit(int deltaValue) {
    AddToColumn(Table::MONEY, "CREDIT", "0", deltaValue);
}

int DBHelper::GetResourceQty(int index) {
    return index == Item::Coin ? GetCoin() : index == Item::Credit ? GetCredit() : GetInvenQty(index);
}

// Only asks, and takes nothing; an empty price is always affordable.
bool DBHelper::CheckResources(const List<ResourcesData>& price) {
    return std::ranges::all_of(price,
                               [&](const ResourcesData& cost) { return CheckResource(cost.index, cost.GetQty()); });
}

// Takes a positive quantity and negates it. The outcome of the update is dropped, so a caller that
// must know whether the price can be paid asks CheckResources first.
void DBHelper::CostResource(int index, int qty) {
    if (index == Item::Coin || index == Item::Credit)
        UpdateResource(index, -qty);
    else
        UpdateItemQty(index, -qty, false);
}

// The action runs once the credit has changed, even if the save then failed; it does not run when
// the load fails or the change is refused.
void DBHelper::UpdateCreditSyncWithCB(int deltaValue, Action action) {
    QueueUpdate(
        {.tables = {Table::MONEY}, .index = Item::Credit, .deltaValue = deltaValue, .afterChange = std::move(action)});
}

void DBHelper::RedeemCreditSync(int deltaValue, std::string claim) {
    QueueUpdate({.tables = {Table::MONEY}, .index = Item::Credit, .deltaValue = deltaValue, .claim = std::move(claim)});
}

void DBHelper::UpdateCoinMissionSync(int deltaValue) {
    QueueUpdate({AdvertTables(Table::MONEY), Item::Coin, deltaValue});
}

void DBHelper::UpdateCreditMissionSync(int deltaValue) {
    QueueUpdate({AdvertTables(Table::MONEY), Item::Credit, deltaValue});
}

void DBHelper::UpdateItemTimeSync(int index, int deltaQty, bool isNoti) {
    QueueUpdate({AdvertTables(Table::INVEN), index, deltaQty, isNoti, [this] { delegateRefreshUI.Fire(); }});
}

// One at a time, or the load of one would erase the change of another.
void DBHelper::QueueUpdate(SelfSavingUpdate update) {
    queuedUpdates.push_back(std::move(update));
    // A running loop looks at the queue again after each update and finds the new entry itself; a
    // second loop would break the one-at-a-time rule.
    if (!updateRunner || updateRunner->IsDone()) updateRunner = RunQueuedUpdates();
}

Task<> DBHelper::RunQueuedUpdates() {
    while (!queuedUpdates.empty()) {
        const SelfSavingUpdate update = queuedUpdates.front();
        // Removed before the wait, since further updates may join the queue while this one runs.
        queuedUpdates.RemoveAt(0);
        co_await RunUpdate(update);
    }
}

// Loads the row, holds the claim if there is one, changes the quantity and saves. Each step that
// fails before the change ends the update with nothing altered.
Task<> DBHelper::RunUpdate(SelfSavingUpdate update) {
    if (co_await TR_LoadAsync({update.tables.front()}) == SDB::error) {
        // A cost can be dropped here, as nothing has been taken yet.
        if (update.deltaValue <= 0) co_return;
        // The advert is watched and the coupon spent, so the gain must not be dropped.
        gainsToRetry.push_back(update);
        co_return ShowSyncManagerWithAction([this] {
            // The list is emptied before the gains are queued again, so one that fails anew can
            // join it afresh. Gains that failed together share the list: the first retry takes
            // them all, and a later one finds it empty.
            for (const SelfSavingUpdate& gain : std::exchange(gainsToRetry, {})) QueueUpdate(gain);
        });
    }
    // Comes after the load, which would erase it, and before the gain, so that a refused claim
    // pays nothing.
    if (!update.claim.empty() && !HoldClaim(update.claim, TableOf(update.index))) co_return;
    if (!UpdateResource(update.index, update.deltaValue, update.isNoti)) co_return;
    // The outcome is not examined: the loaded balance has changed either way, so the action and
    // the money display still follow.
    co_await SaveOrReport(update.tables);
    if (update.afterChange) Guard(update.afterChange);
    if (SDB::UM && SDB::UM->UITop) SDB::UM->UITop->SetMoney();
}

int DBHelper::GetAccountLV() {
    return LoadDBtoInt(Table::USER, "LV", "1");
}

void DBHelper::SetAccountLV(int value) {
    SaveDB(Table::USER, "LV", value);
}

int DBHelper::GetAccountEXP() {
    return LoadDBtoInt(Table::USER, "EXP", "0");
}

void DBHelper::SetAccountEXP(int value) {
    SaveDB(Table::USER, "EXP", value);
}

int DBHelper::GetRequireAccountEXP(int level) {
    return AccountCurve.Required(level);
}

// Carries the surplus over several levels if need be: at level 1 with 80 in total, 24 and then 49
// are used up, which leaves level 3 with 7.
void DBHelper::AccountLevelUp(int deltaEXP) {
    int experience = GetAccountEXP() + deltaEXP;
    int level = GetAccountLV();
    while (experience >= GetRequireAccountEXP(level)) experience -= GetRequireAccountEXP(level++);

    // The levels gained are measured against the stored level, so this must precede SetAccountLV.
    SetStackMissionCompleted(MissionGroup::Achievement, Achievement::AccountLevels, level - GetAccountLV());
    SetStackMissionCompleted(MissionGroup::Achievement, Achievement::AccountExperience, deltaEXP);
    // Experience is paid for with the same amount of energy.
    UpdateAccountEnergy(-deltaEXP);
    SetAccountLV(level);
    SetAccountEXP(experience);
}

int DBHelper::GetAccountEnergy() {
    return LoadDBtoInt(Table::USER, "ENERGY", StartingEnergy);
}

// Energy stops at 0 instead of refusing the change, and no upper limit is applied here.
void DBHelper::UpdateAccountEnergy(int deltaValue) {
    SaveDB(Table::USER, "ENERGY", std::max(GetAccountEnergy() + deltaValue, 0));
}

std::string DBHelper::GetAccountLastTime() {
    return LoadDB(Table::USER, "TIME", NoDate);
}

void DBHelper::SetAccountLastTime(const std::string& time) {
    SaveDB(Table::USER, "TIME", time);
}

void DBHelper::RegisterLocalNotification() {
    const int missing = GetAccountMaxEnergy() - GetAccountEnergy();
    if (missing <= 0) return;
    device::Notifications& notifications = Platform::Get().notifications;
    // Replaces the notice scheduled before, so that two do not announce the same refill.
    notifications.Cancel(notiID);
    notiID =
        notifications.Schedule(notiChannelID, "ZORVEK", SDB::GetLang("ENERGY_FULL"), missing * SDB::energyRegenTime);
}

void DBHelper::CancelLocalNotification() {
    Platform::Get().notifications.Cancel(std::exchange(notiID, 0));
}

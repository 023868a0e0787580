// The goods that the store's products grant, and the two subscriptions.
#include "game/core/Platform.h"
#include "game/core/hub/DateText.h"
#include "game/data/facade/DBHelper.h"
#include "game/data/facade/Feedback.h"
#include "game/data/gateway/BackendManager.h"
#include "game/hub/UIManager.h"
#include "game/shop/offers/SubscriptionPanel.h"

namespace {

// In the order of their rows in the shop's credit tab, which say how many premium coins each grants.
const List<std::string> ChartProducts{SDB::IAP_Sub30, SDB::IAP_Con30, SDB::IAP_Sub7, SDB::IAP_Con7, SDB::IAP_ID0,
                                      SDB::IAP_ID1,   SDB::IAP_ID2,   SDB::IAP_ID3,  SDB::IAP_ID4,  SDB::IAP_ID5};

constexpr int TimeSalePremiumCoins = 400;
// The latest purchases granted, by transaction, so that none is granted twice. Far more than can be owed at once.
constexpr const char* ReceiptsColumn = "RECEIPTS";
constexpr int KeptReceipts = 16;
constexpr int DailyCredits = 100;
constexpr int WeeklyCoinsPerCredit = 3, MonthlyCoinsPerCredit = 10;  // of the gift that comes with a subscription
constexpr int WeeklyRenewalCredits = 300, MonthlyRenewalCredits = 1000;

// A day that the next month lacks becomes its last.
DateTime OneMonthAfter(DateTime date) {
    const auto startOfMonth = [&](int monthsAhead) {
        const int month = date.Month() - 1 + monthsAhead;
        return DateTime(date.Year() + month / 12, month % 12 + 1, 1, date.Hour(), date.Minute(), date.Second());
    };
    return std::min(startOfMonth(1).AddDays(date.Day() - 1), startOfMonth(2).AddDays(-1));
}

void LogPurchase(const std::string& outcome, const device::Product& product) {
    SDB::BM->InsertLog({{outcome, "inDate_" + SDB::inDate, product.transactionId}, {outcome, product.id, SDB::nick}});
}

}  // namespace

void DBHelper::OnPurchaseTouch() {
    SDB::ActiveSyncPanel(true);
}

void DBHelper::OnPurchaseFail(const device::Product& product, const std::string& reason) {
    SDB::ActiveSyncPanel(false);
    const std::string title = SDB::GetLang("PURCHASE_FAIL");
    Feedback::Pop({.str_Title = title,
                   .str_Desc = fmt::format("{} : {} : {}", title, product.title, reason),
                   .UA_CANCEL = PopControl::Empty});
}

Task<> DBHelper::ProcessPurchase(device::Product product, Ref<Node> offer) {
    SDB::ActiveSyncPanel(false);
    if (purchasesInDelivery.Contains(product.transactionId)) co_return;
    purchasesInDelivery.push_back(product.transactionId);
    co_await DeliverPurchase(product, offer);
    purchasesInDelivery.Remove(product.transactionId);
}

Task<> DBHelper::DeliverPurchase(device::Product product, Ref<Node> offer) {
    co_await GetServerUTCAsync();  // a subscription counts from now
    if (utcDate == DateTime() || co_await LoadDBTableAsync(Table::MONEY) == SDB::error) {
        const std::string receipt = fmt::format("\r\n * {} : {}", product.transactionId, product.id);
        Feedback::Pop({.str_Title = SDB::GetLang("PURCHASE_ERROR_TITLE"),
                       .str_Desc = SDB::GetLang("PURCHASE_ERROR_DESC") + receipt,
                       .UA_CANCEL = PopControl::Empty});
        co_return;  // still owed: the next start grants it
    }
    device::Store& store = Platform::Get().store;
    const auto finish = [&store, id = product.transactionId] { store.Finish(id); };
    // A save that reached the server although its answer did not.
    if (IsGranted(product.transactionId)) co_return finish();

    SDB::BM->SetAnalyticsLog(product.id);
    const std::optional<Tables> changed = GrantProduct(product.id);
    bool isDelivered = false;
    if (!changed) {
        finish();  // nothing can ever be granted for it
    } else {
        NoteGranted(product.transactionId);
        isDelivered = co_await TR_SaveAsync(*changed) == SDB::success;
        if (isDelivered)
            finish();
        else
            ShowSyncManager(*changed, finish);  // a RESTART drops the grant with the unsaved rows, and keeps it owed
    }
    LogPurchase(isDelivered ? "IAP_SUCCESS" : "IAP_FAIL", product);
    if (isDelivered && offer) offer->Hide();
    if (isDelivered && SDB::UM) SDB::UM->CheckShowPackageButton(0);
    delegateRefreshUI.Fire();
}

Task<> DBHelper::DeliverUnfinishedPurchases() {
    for (const device::Product& product : Platform::Get().store.Unfinished()) co_await ProcessPurchase(product);
}

bool DBHelper::IsGranted(const std::string& transactionId) {
    return Split(LoadDB(Table::MONEY, ReceiptsColumn, ""), ' ').Contains(transactionId);
}

// Saved with the goods, in the same transaction.
void DBHelper::NoteGranted(const std::string& transactionId) {
    List<std::string> receipts = Split(LoadDB(Table::MONEY, ReceiptsColumn, ""), ' ');
    std::erase(receipts, "");
    receipts.push_back(transactionId);
    if (receipts.Count() > KeptReceipts) receipts.erase(receipts.begin(), receipts.end() - KeptReceipts);
    SaveDB(Table::MONEY, ReceiptsColumn, Join(receipts, " "));
}

// Answers the tables that it changed, or nothing for an unknown product.
std::optional<Tables> DBHelper::GrantProduct(const std::string& productId) {
    if (productId == SDB::IAP_Pack0) {
        UpdateItemQty(Item::AgentVoucher, 1, true);
        UpdatePCoin(TimeSalePremiumCoins);
        UpdateEventTS(0);
        return Tables{Table::MONEY, Table::INVEN, Table::EVENT};
    }
    const int row = ChartProducts.IndexOf(productId);
    if (row < 0) return std::nullopt;

    const int premiumCoins = NumberIn(chartShopList[ShopTab::Credit][row], "REWARD_QTY");
    UpdatePCoin(premiumCoins);
    if (productId == SDB::IAP_Sub30 || productId == SDB::IAP_Con30) {
        UpdateCredit(premiumCoins / MonthlyCoinsPerCredit);
        SetDay30("30");
    } else if (productId == SDB::IAP_Sub7 || productId == SDB::IAP_Con7) {
        UpdateCredit(premiumCoins / WeeklyCoinsPerCredit);
        SetDay7("7");
    }
    return Tables{Table::MONEY};
}

std::string DBHelper::GetDay7() {
    return LoadDB(Table::MONEY, "D7", NoDate);
}

std::string DBHelper::GetDay30() {
    return LoadDB(Table::MONEY, "D30", NoDate);
}

void DBHelper::SetDay7(const std::string& dt) {
    SaveDB(Table::MONEY, "D7", dt == "7" ? ToDateText(utcDate.AddDays(7)) : dt);
}

void DBHelper::SetDay30(const std::string& dt) {
    SaveDB(Table::MONEY, "D30", dt == "30" ? ToDateText(OneMonthAfter(utcDate)) : dt);
}

bool DBHelper::CheckExpireSubscription(const std::string& strDT) const {
    return strDT == NoDate || FromDateText(strDT).Date() < utcDate.Date();
}

void DBHelper::ClaimSubscriptionReward() {
    ClaimSubscription("D7", SDB::IAP_Sub7, WeeklyRenewalCredits);
    ClaimSubscription("D30", SDB::IAP_Sub30, MonthlyRenewalCredits);
}

void DBHelper::ClaimSubscription(const std::string& column, const std::string& productId, int renewalCredits) {
    const std::string stored = LoadDB(Table::MONEY, column, NoDate);
    if (stored == NoDate) return;
    const DateTime expiry = FromDateText(stored);
    if (expiry >= utcDate) {
        UpdateCredit(DailyCredits);
        if (SDB::UM && SDB::UM->SubscriptionPanel) SDB::UM->SubscriptionPanel->ShowDaysPanel();
    } else if (const auto renewed = Platform::Get().store.RenewedUntil(productId, expiry, utcDate)) {
        UpdateCredit(renewalCredits);
        UpdateCredit(DailyCredits);
        SaveDB(Table::MONEY, column, ToDateText(*renewed));
    } else {
        SaveDB(Table::MONEY, column, NoDate);
    }
}

/*
 * Sells codex draws, one or ten at a time, and reveals what came out. OnCodex and OnCodexADS both
 * go through Draw, which asks the service for the cards, then settles payment, storage and grant
 * inside one Trade, and differs between them only in the `pay` callback. The drawn list stays in
 * re_CodexList until the panel is touched and calls ShowCodexResult, which starts the timed
 * routine.
 */
#include "game/shop/store/DrawEntry.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/Labels.h"
#include "game/core/ui/PopControl.h"
#include "game/data/ads/AdsManager.h"
#include "game/data/facade/DBHelper.h"
#include "game/data/gateway/BackendManager.h"
#include "game/hub/UIManager.h"
#include "game/run/GameManager.h"
#include "game/shop/store/CodexPanel.h"
#include "game/shop/store/Goods.h"

namespace {

constexpr int BigDraw = 10;
constexpr float OpeningSeconds = 1, CardSeconds = 0.3f;

// One draw or ten, for keys while the player has enough of them and otherwise for credits.
class Entity_Shop_Codex : public DrawEntry {
    static constexpr int FirstCreditRow = 2;

    void InitShop() override { indexChartTab = ShopTab::Codex; }
    Task<> OnPurchase() override { return OnCodex(); }

    static int Keys() { return SDB::dbHelper->GetInvenQty(Item::DrawKey); }
    bool UsesKeys() const { return Keys() >= (indexEntity == 0 ? 1 : BigDraw); }
    // The first two rows are priced in keys and the next two in credits, in the same order. For
    // the entry with index 1, ten keys give row 1, but nine give 1 + 2 = row 3.
    int RowIndex() const override { return UsesKeys() ? indexEntity : indexEntity + FirstCreditRow; }

    void RefreshPrice() override {
        // The base also sets the price's icon, so it runs first; the text it wrote is then
        // replaced by one that adds the keys held.
        Entity_Shop::RefreshPrice();
        text_Price->SetText(AmountLabel(Price().value) + (UsesKeys() ? fmt::format(" ({})", Keys()) : ""));
    }
};
REGISTER_CLASS(Entity_Shop_Codex);

// A key for an advert, every few hours.
class Entity_Shop_CodexAds : public DrawEntry {
    void OnShow() override {
        ShowAdvertState();
        CallRepeating("CheckAdsTime", 1, 1, [this] { ShowAdvertState(); });
    }
    void OnHide() override { CancelCall("CheckAdsTime"); }
    // Its texts and button come from the advert's timer and not from a chart row, so binding a row
    // would overwrite them.
    void SetEntity() override {}
    void VerifyPopup() override { OfferAdvert(); }
};
REGISTER_CLASS(Entity_Shop_CodexAds);

}  // namespace

Task<> DrawEntry::OnCodex() {
    // Price and count are copied before the first wait, because a refresh of the page may bind
    // another row while the service answers.
    const KVPair price = Price();
    const int draws = Reward().value;
    const auto pay = [price, draws](Tables& tables) {
        if (!Goods::Pay(price, false)) return false;
        // Draws paid with keys end here: only those bought with credits count towards the
        // achievement and add its table to the save.
        if (price.key != Item::Credit) return true;
        SDB::dbHelper->SetStackMissionCompleted(MissionGroup::Achievement, Achievement::CreditDraws, draws);
        tables.push_back(Table::MISSION2);
        return true;
    };
    if (co_await Draw(draws, pay)) SDB::BM->SetAnalyticsLog(fmt::format("CODEX{}_{}", price.key, draws));
}

Task<> DrawEntry::OnCodexADS() {
    const auto book = [](Tables& tables) {
        if (SDB::dbHelper->SetDailyMissionCompleted(MissionGroup::Daily, DailyMission::DrawAdvert, 1))
            tables.push_back(Table::MISSION1);
        // Nothing is charged, so this always lets the trade go on, whether or not the mission
        // moved.
        return true;
    };
    if (co_await Draw(1, book)) SDB::BM->SetAnalyticsLog("CODEXADS");
}

Task<bool> DrawEntry::Draw(int count, std::function<bool(Tables&)> pay) {
    // Holds off a second purchase while one is waiting for the service. The flag is cleared after
    // both outcomes below, or the entry could not draw again.
    if (std::exchange(isDrawing, true)) co_return false;
    DBHelper& db = *SDB::dbHelper;
    std::optional<List<KVPair>> drawn;
    if (count == BigDraw)
        drawn = co_await db.Codexes();
    else if (const std::optional<KVPair> one = co_await db.Codex())
        drawn = List<KVPair>{*one};

    DBHelper::Traded traded = DBHelper::Traded::No;
    if (drawn) {
        traded = co_await db.Trade(this, [&](Tables& tables) {
            // Payment comes before the list, the panel and the grant, so a player who is short
            // leaves all three untouched.
            if (!pay(tables)) return false;
            re_CodexList = *drawn;
            if (opensPanel) SDB::UM->codexPanel->ShowCodexPanel(this);
            Goods::GrantDrawn(re_CodexList);
            return true;
        });
    } else {
        db.ShowSyncManagerLoadFail();
    }
    isDrawing = false;
    co_return traded != DBHelper::Traded::No;
}

// The list is taken by value, so the routine keeps its own cards across the waits even if
// re_CodexList changes. Ten cards take 1 + 10 × 0.3 = 4 seconds until the close button appears.
Routine DrawEntry::R_ShowCodexResult(List<KVPair> results) {
    CodexPanel& panel = *SDB::UM->codexPanel;
    co_await Seconds(OpeningSeconds);
    for (int index = 0; index < results.Count(); ++index) {
        panel.ShowCodexEntity(results[index], index);
        co_await Seconds(CardSeconds);
    }
    panel.ShowCloseButton();
}

void DrawEntry::ShowAdvertState() {
    const std::string& wait = SDB::GM->ADS->str_AdsTime2;
    text_Title->SetText(SDB::GetLang("SHOP_FREECODEXT"));
    text_Price->SetText(wait.empty() ? SDB::GetLang("SHOP_FREECODEXT") : wait);
    // An empty wait text means that an advert is ready, so the same test picks the label and
    // enables the button.
    b_Buy->SetInteractable(wait.empty());
}

void DrawEntry::OfferAdvert() {
    SDB::POP->Ask(SDB::GetLang("REWARD_AD2"), [] { SDB::GM->ADS->ShowAdsWithIndex(AdKind::DrawKey); });
}

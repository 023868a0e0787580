/*
 * Fills one entry of the older shop from a chart row and decides what pressing it leads to: a free
 * draw, an advert, a purchase or nothing. SetEntityShop stores the row and tab that drawing,
 * pricing and buying read later, so it has to run first. OnBuyCustom pays, grants and records the
 * purchase through OnBought in a single trade, then draws the price again.
 */
#include "game/shop/legacy/Entity_Shop_Old.h"

#include "base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/Labels.h"
#include "game/core/ui/PopControl.h"
#include "game/data/facade/DBHelper.h"
#include "game/shop/store/Goods.h"

REGISTER_CLASS(Entity_Shop_Old);

void Entity_Shop_Old::Describe(Schema<Entity_Shop_Old>& schema) {
    schema.Extends<Entity_Shop>()
        .Field("isAds", &Entity_Shop_Old::isAds)
        .Field("isCustom", &Entity_Shop_Old::isCustom)
        .Field("on-iap", &Entity_Shop_Old::onIAP)
        .Operation("CheckIAP", &Entity_Shop_Old::CheckIAP)
        .Operation("OnBuyCustom", &Entity_Shop_Old::OnBuyCustom);
}

void Entity_Shop_Old::OnShow() {
    if (isAds) CallRepeating("CheckAdsTime", 0, 1, [this] { CheckAdsTime(); });
}

void Entity_Shop_Old::SetEntityShop(const Row& row, int tab) {
    dic_Product = row;
    indexChartTab = tab;
    // Credit products get neither text nor price here, but the row and tab are kept, because
    // VerifyPopup still tests the tab.
    if (tab == ShopTab::Credit) return;
    ShowProduct();
    RefreshPrice();
}

void Entity_Shop_Old::ShowProduct() {
    if (indexChartTab < 0 || indexChartTab >= ShopTab::Count) {
        Log::Debug("Entity_Shop _indexTab is Out of Range");
    } else if (indexChartTab <= ShopTab::Coin) {
        Entity_Shop::ShowProduct();  // the chart names texts, which a player should never read raw
    } else if (indexChartTab == ShopTab::Catnip) {
        if (!dic_Product.At("REWARD").empty()) ShowReward();
    } else if (dic_Product.At("REWARD").size() > 1) {
        // The condition asks for more than one character, so a REWARD that is empty or a lone "0"
        // leaves the icon and texts as they were.
        icon->SetPicture(Goods::IconOf(Reward().key));
        text_Title->SetText(SDB::GetItemTitle(Reward().key));
        text_Desc->SetText(Goods::Label(Reward()));
    }
}

void Entity_Shop_Old::RefreshPrice() {
    Entity_Shop::RefreshPrice();
    const auto [currency, amount] = Price();
    // For a currency outside these four, the label from the base class gives way to the owned
    // quantity against the amount asked.
    if (!List<int>{Item::Coin, Item::Credit, Item::DataPiece, Item::Catnip}.Contains(currency))
        text_Price->SetText(OutOfLabel(SDB::dbHelper->GetInvenQty(currency), amount));
    if (indexChartTab == ShopTab::Catnip)
        Cover_SoldOut->SetShown(SDB::dbHelper->CheckCatnipStorePurchased(indexEntity));
}

// A custom product costs its chart amount times the day's counter: 100 with a counter of 3 gives
// 300. OnBought updates that counter, so a price read after a purchase can differ.
KVPair Entity_Shop_Old::Price() const {
    const auto [currency, amount] = Entity_Shop::Price();
    return {currency,
            isCustom ? amount * SDB::dbHelper->GetMissionDailyShop(MissionGroup::Daily, indexEntity, 1) : amount};
}

void Entity_Shop_Old::VerifyPopup() {
    if (isAds && HasFreeDraw())
        OnCodexADS();
    else if (isAds)
        OfferAdvert();
    else if (indexChartTab != ShopTab::Credit)  // the store sells those
        Entity_Shop::VerifyPopup();
}

Task<> Entity_Shop_Old::OnPurchase() {
    return indexChartTab == ShopTab::Codex ? OnCodex() : Entity_Shop::OnPurchase();
}

void Entity_Shop_Old::OnBought(Tables& tables) {
    if (indexChartTab == ShopTab::Catnip) SDB::dbHelper->SetCatnipStorePurchased(indexEntity);
    if (!isCustom) return;
    SDB::dbHelper->UpdateMissionDailyShop(MissionGroup::Daily, indexEntity);
    tables.push_back(Table::MISSION1);
}

void Entity_Shop_Old::CheckIAP() {
    Goods::Confirm([self = Ref(this)] { self->OnIAP(); });
}

// The store grants the goods through its own answer, so nothing is granted here.
void Entity_Shop_Old::OnIAP() {
    SDB::POP->HidePop();
    onIAP.Fire();
}

Task<> Entity_Shop_Old::OnBuyCustom() {
    co_await SDB::dbHelper->Trade(this, [this](Tables& tables) {
        // Price() has to be read before OnBought, which updates the counter it multiplies by. A
        // failed payment returns before anything is granted or recorded.
        if (!Goods::Pay(Price(), false)) return false;
        Goods::Grant(Reward(), false, false);
        OnBought(tables);
        return true;
    });
    RefreshPrice();
}

bool Entity_Shop_Old::HasFreeDraw() {
    return SDB::dbHelper->GetMissionStatus(MissionGroup::Daily, DailyMission::DrawAdvert) == MissionState::Running;
}

void Entity_Shop_Old::CheckAdsTime() {
    if (!HasFreeDraw()) return ShowAdvertState();
    text_Title->SetText(SDB::GetLang("SHOP_FREECODEX"));
    text_Price->SetText(SDB::GetLang("SHOP_FREECODEX"));
    b_Buy->SetInteractable(true);
}

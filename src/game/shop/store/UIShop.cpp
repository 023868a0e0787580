/*
 * Shows the shop's pages and keeps them current. SetEntityList makes a page visible and binds its
 * entries; from OnShow to OnHide the page also listens to delegateRefreshUI, whose signal runs
 * Refresh. Pages with changing stock or prices answer it by binding all entries again, and the
 * others update a single text or nothing.
 */
#include "game/shop/store/UIShop.h"

#include "engine/ui/Text.h"
#include "game/core/ui/Labels.h"
#include "game/data/ads/AdsManager.h"
#include "game/data/facade/DBHelper.h"
#include "game/run/GameManager.h"
#include "game/shop/store/Entity_Shop.h"

REGISTER_CLASS(UIShop);

void UIShop::Describe(Schema<UIShop>& schema) {
    schema.Field("entityList", &UIShop::entityList);
}

void UIShop::SetEntityList() {
    node->Show();
    for (const Ref<Entity_Shop>& entry : entityList) entry->SetEntity();
}

void UIShop::OnShow() {
    SDB::dbHelper->delegateRefreshUI.Add(this, [this] { Refresh(); });
    Refresh();
}

void UIShop::OnHide() {
    // The data facade may already be gone when a page is hidden, and then there is no list to
    // leave.
    if (SDB::dbHelper) SDB::dbHelper->delegateRefreshUI.Remove(this);
}

namespace {

// These pages differ only in their entries.
[[maybe_unused]] const bool arePlainPagesRegistered = [] {
    // One class is registered under five names, so each can be created by name without a subclass.
    // The lambda runs when the constant is initialised, so no caller has to start it.
    for (const char* name : {"UIShop_Coin", "UIShop_Credit", "UIShop_PCoin", "UIShop_EventSlot", "UIShop_Monthly"})
        RegisterClass<UIShop>(name);
    return true;
}();

// The daily shop's prices, and whether draws cost keys, change under the player's eyes.
class UIShop_Special : public UIShop {
    // Binding again, and not just redrawing the price, is what moves a codex entry from its key
    // row to its credit row once the keys run short.
    void Refresh() override { SetEntityList(); }
};
REGISTER_CLASS(UIShop_Special);

class UIShop_Codex : public UIShop_Special {};
REGISTER_CLASS(UIShop_Codex);

class UIShop_DataPiece : public UIShop {
public:
    static void Describe(Schema<UIShop_DataPiece>& schema) {
        schema.Extends<UIShop>().Field("text_DataPieceQty", &UIShop_DataPiece::text_DataPieceQty);
    }

private:
    void Refresh() override { text_DataPieceQty->SetText(AmountLabel(SDB::dbHelper->GetInvenQty(Item::DataPiece))); }

    Ref<Text> text_DataPieceQty;
};
REGISTER_CLASS(UIShop_DataPiece);

}  // namespace

REGISTER_CLASS(UIShop_Catnip);

void UIShop_Catnip::Describe(Schema<UIShop_Catnip>& schema) {
    schema.Extends<UIShop>()
        .Field("text_CatnipQty", &UIShop_Catnip::text_CatnipQty)
        .Operation("RefreshCatnipStoreAds", &UIShop_Catnip::RefreshCatnipStoreAds)
        .Operation("RefreshCatnipStoreCredit", &UIShop_Catnip::RefreshCatnipStoreCredit);
}

void UIShop_Catnip::SetEntityList() {
    // The stock has to exist before the base binds the entries, since each slot takes its row
    // index from it.
    SDB::dbHelper->InitCatnipStoreList();
    UIShop::SetEntityList();
    text_CatnipQty->SetText(AmountLabel(SDB::dbHelper->GetInvenQty(Item::Catnip)));
}

void UIShop_Catnip::RefreshCatnipStoreAds() {
    SDB::GM->ADS->ShowAdsWithIndex(AdKind::CatnipRefresh);
}

void UIShop_Catnip::RefreshCatnipStoreCredit() {
    constexpr int RestockPrice = 60;
    // The amount is a change to the balance, hence the minus sign: 60 credits are taken. The new
    // stock is made in the callback, and the signal then makes the open page bind it.
    SDB::dbHelper->UpdateCreditSyncWithCB(-RestockPrice, [] {
        SDB::dbHelper->ResetCatnipStore();
        SDB::dbHelper->delegateRefreshUI.Fire();
    });
}

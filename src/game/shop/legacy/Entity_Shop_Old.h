#pragma once

#include "engine/scene/Event.h"
#include "game/shop/store/DrawEntry.h"

// The entry of the older, all-in-one shop, which serves every tab of the chart. No player's scene holds it.
// Its credit products belong to the device's store: once the player confirms, `on-iap` hands them over.
class Entity_Shop_Old : public DrawEntry {
public:
    static void Describe(Schema<Entity_Shop_Old>& schema);

    Entity_Shop_Old() { opensPanel = false; }

    void SetEntityShop(const Row& row, int tab);
    // Asks before a store product is bought.
    void CheckIAP();
    // Buys the row outright, and grants it without a word.
    Task<> OnBuyCustom();

private:
    void OnShow() override;
    void OnHide() override { CancelCall("CheckAdsTime"); }

    void ShowProduct() override;
    void RefreshPrice() override;
    KVPair Price() const override;
    void VerifyPopup() override;
    Task<> OnPurchase() override;
    void OnBought(Tables& tables) override;

    static bool HasFreeDraw();
    void CheckAdsTime();
    void OnIAP();

    bool isAds = false;     // the day's free draw
    bool isCustom = false;  // a product of the daily shop
    Event onIAP;
};

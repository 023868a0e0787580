#pragma once

#include "game/core/ui/UI.h"

class Entity_Shop;
class Text;

// A page of the shop, with its entries.
class UIShop : public UI {
public:
    static void Describe(Schema<UIShop>& schema);

    // Shows the page, and has each entry bind its row.
    virtual void SetEntityList();

protected:
    // While the page is shown, Refresh follows every change of the player's data.
    void OnShow() override;
    void OnHide() override;
    virtual void Refresh() {}

private:
    List<Ref<Entity_Shop>> entityList;
};

// Eight slots of random stock, restocked every day, for an advert, or for credits.
class UIShop_Catnip : public UIShop {
public:
    static void Describe(Schema<UIShop_Catnip>& schema);

    void SetEntityList() override;

protected:
    Ref<Text> text_CatnipQty;

private:
    void Refresh() override { SetEntityList(); }
    void RefreshCatnipStoreAds();
    void RefreshCatnipStoreCredit();
};

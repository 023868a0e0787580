// The kinds of product that are bought outright. Only screens name them.
#include "engine/ui/Button.h"
#include "game/data/facade/DBHelper.h"
#include "game/shop/store/Entity_Shop.h"
#include "game/shop/store/Goods.h"

namespace {

class Entity_Shop_Coin : public Entity_Shop {
    void InitShop() override { indexChartTab = ShopTab::Coin; }
};
REGISTER_CLASS(Entity_Shop_Coin);

class Entity_Shop_Credit : public Entity_Shop {
    void InitShop() override { indexChartTab = ShopTab::Credit; }
    bool IsPremiumCoinMoney() const override { return true; }
};
REGISTER_CLASS(Entity_Shop_Credit);

// A pack of premium coins, which its StoreButton sells; its texts are the screen's.
class Entity_Shop_PCoin : public Entity_Shop {
    void SetEntity() override {}
};
REGISTER_CLASS(Entity_Shop_PCoin);

class Entity_Shop_DataPiece : public Entity_Shop {
    void InitShop() override { indexChartTab = ShopTab::DataPiece; }
    void ShowProduct() override { ShowReward(); }
};
REGISTER_CLASS(Entity_Shop_DataPiece);

// The daily shop: the n-th purchase of a day costs n times the price.
class Entity_Shop_Special : public Entity_Shop {
    void InitShop() override { indexChartTab = ShopTab::Daily; }

    void ShowProduct() override {
        Entity_Shop::ShowProduct();
        icon->SetPicture(Goods::IconOf(Reward().key));
    }

    KVPair Price() const override {
        const auto [currency, amount] = Entity_Shop::Price();
        return {currency, amount * SDB::dbHelper->GetMissionDailyShop(MissionGroup::Daily, indexEntity, 1)};
    }

    void OnBought(Tables& tables) override {
        SDB::dbHelper->UpdateMissionDailyShop(MissionGroup::Daily, indexEntity);
        tables.push_back(Table::MISSION1);
    }
};
REGISTER_CLASS(Entity_Shop_Special);

// A slot of the catnip store, which sells the row that was drawn for it once.
class Entity_Shop_Catnip : public Entity_Shop {
    void InitShop() override { indexChartTab = ShopTab::Catnip; }
    int RowIndex() const override { return SDB::dbHelper->GetCatnipStoreValue(indexEntity); }
    void ShowProduct() override { ShowReward(); }
    void OnBought(Tables&) override { SDB::dbHelper->SetCatnipStorePurchased(indexEntity); }

    void RefreshPrice() override {
        Entity_Shop::RefreshPrice();
        Cover_SoldOut->SetShown(SDB::dbHelper->CheckCatnipStorePurchased(indexEntity));
    }
};
REGISTER_CLASS(Entity_Shop_Catnip);

// A subscription or a pass, which is sold out while one of its length runs.
class Entity_Shop_CreditSubs : public Entity_Shop {
public:
    static void Describe(Schema<Entity_Shop_CreditSubs>& schema) {
        schema.Extends<Entity_Shop>().Field("isWeeklySubs", &Entity_Shop_CreditSubs::isWeeklySubs);
    }

private:
    void OnShow() override {
        SDB::dbHelper->delegateRefreshUI.Add(this, [this] { SetEntity(); });
        SetEntity();
    }

    void OnHide() override {
        if (SDB::dbHelper) SDB::dbHelper->delegateRefreshUI.Remove(this);
    }

    void SetEntity() override {
        DBHelper& db = *SDB::dbHelper;
        Cover_SoldOut->SetShown(!db.CheckExpireSubscription(isWeeklySubs ? db.GetDay7() : db.GetDay30()));
    }

    bool isWeeklySubs = false;
};
REGISTER_CLASS(Entity_Shop_CreditSubs);

}  // namespace

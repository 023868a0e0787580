#pragma once

#include "engine/scene/Component.h"
#include "game/core/hub/Table.h"
#include "game/core/records/KVPair.h"
#include "game/data/records/Row.h"

class Button;
class Image;
class Text;

// One product on a page of the shop: it shows a row of the shop's chart, and sells it after a confirmation.
class Entity_Shop : public Component {
public:
    static void Describe(Schema<Entity_Shop>& schema);

    // Binds its row and shows it. An entry that has none is blank and disabled.
    virtual void SetEntity();
    // A draw's entry reveals what it drew.
    virtual void ShowCodexResult() {}

protected:
    void OnCreate() override;

    // Chooses `indexChartTab`.
    virtual void InitShop() {}
    virtual int RowIndex() const { return indexEntity; }
    // By default the row's own title and description.
    virtual void ShowProduct();
    // Or else the picture and the amount of its goods.
    void ShowReward();
    virtual void RefreshPrice();
    virtual KVPair Price() const;
    KVPair Reward() const;
    // Only the credit page sells for premium coins and hands them out.
    virtual bool IsPremiumCoinMoney() const { return false; }

    // What its button does.
    virtual void VerifyPopup();
    virtual Task<> OnPurchase();
    // After the goods were granted and before the save, to which it may add tables.
    virtual void OnBought(Tables&) {}

    int indexEntity = 0;
    int indexChartTab = -1;
    Row dic_Product;

    Ref<Image> icon, icon_Price;
    Ref<Text> text_Title, text_Desc, text_Price;
    Ref<Node> Cover_Special;  // the page's best buy; it goes with the row
    Ref<Node> Cover_SoldOut;
    Ref<Button> b_Buy;
};

/*
 * Binds one row of a shop chart to an entry and carries its sale through. InitShop picks the chart
 * once, SetEntity copies the row into dic_Product, and everything shown or charged afterwards is
 * read from that copy. A touch goes through VerifyPopup to OnPurchase, and subclasses change
 * single steps by overriding the virtual methods in between.
 */
#include "game/shop/store/Entity_Shop.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/facade/DBHelper.h"
#include "game/shop/store/Goods.h"

REGISTER_CLASS(Entity_Shop);

void Entity_Shop::Describe(Schema<Entity_Shop>& schema) {
    schema.Field("indexEntity", &Entity_Shop::indexEntity)
        .Field("icon", &Entity_Shop::icon)
        .Field("icon_Price", &Entity_Shop::icon_Price)
        .Field("text_Title", &Entity_Shop::text_Title)
        .Field("text_Desc", &Entity_Shop::text_Desc)
        .Field("text_Price", &Entity_Shop::text_Price)
        .Field("Cover_Special", &Entity_Shop::Cover_Special)
        .Field("Cover_SoldOut", &Entity_Shop::Cover_SoldOut)
        .Field("b_Buy", &Entity_Shop::b_Buy)
        .Operation("VerifyPopup", &Entity_Shop::VerifyPopup);
}

void Entity_Shop::OnCreate() {
    // Called here and not from a constructor, where a virtual call would reach only this class's
    // empty version and leave indexChartTab at -1.
    InitShop();
}

void Entity_Shop::SetEntity() {
    const List<Row>& rows = SDB::dbHelper->chartShopList[indexChartTab];
    const bool hasRow = rows.HasIndex(RowIndex());
    b_Buy->SetInteractable(hasRow);
    // Not every entry has both pictures, so each is checked before it is shown or hidden.
    for (const Ref<Image>& image : {icon, icon_Price})
        if (image) image->node->SetShown(hasRow);
    if (Cover_Special) Cover_Special->SetShown(hasRow);
    if (!hasRow) {
        for (const Ref<Text>& text : {text_Title, text_Desc, text_Price})
            if (text) text->SetText("");
        return;
    }
    // The row must be bound before the two calls below, since Price and Reward read dic_Product.
    dic_Product = rows[RowIndex()];
    ShowProduct();
    RefreshPrice();
}

void Entity_Shop::ShowProduct() {
    text_Title->SetText(SDB::GetLang(dic_Product.At("TITLE")));
    if (text_Desc) text_Desc->SetText(SDB::GetLang(dic_Product.At("DESC")));
}

void Entity_Shop::ShowReward() {
    icon->SetPicture(Goods::IconOf(Reward().key));
    text_Title->SetText(Goods::Label(Reward()));
}

void Entity_Shop::RefreshPrice() {
    text_Price->SetText(ToText(Price().value));
    if (icon_Price) icon_Price->SetPicture(Goods::IconOf(Price().key));
}

KVPair Entity_Shop::Price() const {
    return {NumberIn(dic_Product, "PRICE"), NumberIn(dic_Product, "PRICE_QTY")};
}

KVPair Entity_Shop::Reward() const {
    return {NumberIn(dic_Product, "REWARD"), NumberIn(dic_Product, "REWARD_QTY")};
}

void Entity_Shop::VerifyPopup() {
    // The callback runs later, once the player agrees, so it holds its own reference to the entry.
    Goods::Confirm([self = Ref(this)] { self->OnPurchase(); });
}

Task<> Entity_Shop::OnPurchase() {
    co_await SDB::dbHelper->Trade(this, [this](Tables& tables) {
        // Charging comes first: a refusal ends the trade before anything is granted or booked.
        if (!Goods::Pay(Price(), IsPremiumCoinMoney())) return false;
        Goods::Grant(Reward(), true, IsPremiumCoinMoney());
        OnBought(tables);
        return true;
    });
    // Runs after a refused trade too. A price may depend on earlier purchases, as in the daily
    // shop, so the old text may be out of date.
    RefreshPrice();
}

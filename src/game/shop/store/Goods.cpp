/*
 * Gathers the lookups, the confirmation and the bookkeeping that the shop's entries share. Pay and
 * Grant both end in Add, which chooses between the inventory and the resources, so charging and
 * granting treat premium coins by the same rule.
 */
#include "game/shop/store/Goods.h"

#include "base/Format.h"
#include "game/core/records/SO_Resources.h"
#include "game/core/ui/Labels.h"
#include "game/core/ui/PopControl.h"
#include "game/data/facade/DBHelper.h"

namespace Goods {

const Picture& IconOf(int resource) {
    return SDB::dbHelper->dicResources.At(resource)->icon;
}

std::string Label(KVPair goods) {
    return CountedLabel(SDB::GetItemTitle(goods.key), goods.value);
}

void Confirm(std::function<void()> buy) {
    SDB::POP->Pop({.str_Title = SDB::GetLang("NOTI_BUY_ITEM"),
                   .str_Desc = SDB::GetLang("NOTI_BUY_ITEM_OK"),
                   .UA_OK = std::move(buy),
                   .UA_CANCEL = PopControl::Empty});
}

namespace {

bool Add(KVPair goods, bool isNoti, bool isPremiumCoinMoney) {
    DBHelper& db = *SDB::dbHelper;
    if (goods.key == Item::PremiumCoin && !isPremiumCoinMoney) return db.UpdateItemQty(goods.key, goods.value, isNoti);
    return db.UpdateResource(goods.key, goods.value, isNoti);
}

}  // namespace

bool Pay(KVPair price, bool isPremiumCoinMoney) {
    // A charge is a grant of the negative amount, so a price of 60 goes in as -60. Prices must
    // therefore be passed as positive numbers.
    return Add({price.key, -price.value}, false, isPremiumCoinMoney);
}

void Grant(KVPair goods, bool isNoti, bool isPremiumCoinMoney) {
    Add(goods, isNoti, isPremiumCoinMoney);
}

void GrantDrawn(const List<KVPair>& drawn) {
    // Premium coins in a draw go to the inventory, because the last argument is false.
    for (const KVPair goods : drawn) Grant(goods, goods.key == Item::Coin || goods.key == Item::Credit, false);
}

}  // namespace Goods

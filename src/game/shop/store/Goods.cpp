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

bool Pay(KVPair price) {
    return SDB::dbHelper->UpdateResource(price.key, -price.value, false);
}

void Grant(KVPair goods, bool isNoti) {
    SDB::dbHelper->UpdateResource(goods.key, goods.value, isNoti);
}

void GrantDrawn(const List<KVPair>& drawn) {
    for (const KVPair goods : drawn) Grant(goods, goods.key == Item::Coin || goods.key == Item::Credit);
}

}  // namespace Goods

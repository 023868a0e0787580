// What every page of the shop says and does alike.
#pragma once

#include <functional>
#include <string>

#include "engine/assets/AssetName.h"
#include "game/core/records/KVPair.h"
#include "game/data/records/Row.h"

namespace Goods {

const Picture& IconOf(int resource);
// "Energy cell X 5".
std::string Label(KVPair goods);

// Asks whether the player means to buy.
void Confirm(std::function<void()> buy);
// Charges in memory. When the player is short it says so, and answers false. Only some pages take premium coins as
// money; on the others 10002 is an item of the inventory like any other.
bool Pay(KVPair price, bool isPremiumCoinMoney = true);
void Grant(KVPair goods, bool isNoti = true, bool isPremiumCoinMoney = true);
// What a draw brought. Its panel shows the items, so only coins and credits are told as they come.
void GrantDrawn(const List<KVPair>& drawn);

}  // namespace Goods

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
// Charges in memory. When the player is short it says so, and answers false.
bool Pay(KVPair price);
void Grant(KVPair goods, bool isNoti = true);
// What a draw brought. Its panel shows the items, so only coins and credits are told as they come.
void GrantDrawn(const List<KVPair>& drawn);

}  // namespace Goods

/*
 * Stateless helpers that check and charge prices, fill price slots, aim the guide pointer and word
 * stats, reading what they need of the account or the current player through SDB at the moment of
 * the call.
 */
#include "game/shop/agents/AgentScreens.h"

#include "game/combat/actor/EquipmentControl.h"
#include "game/combat/player/Player.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/ui/StackPanel.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/run/GameManager.h"
#include "game/shop/agents/Entity_Resource.h"

bool PayOrRefuse(const List<ResourcesData>& price) {
    // The whole price is checked before the first charge, so a shortfall in the second resource
    // leaves the first untouched.
    if (!SDB::dbHelper->CheckResources(price)) {
        SDB::SP->AddSPanel(SDB::GetLang("NEED_MORE"));
        return false;
    }
    for (const ResourcesData& entry : price) SDB::dbHelper->CostResource(entry.index, entry.GetQty());
    return true;
}

void ShowPrice(const List<Ref<Entity_Resource>>& slots, const List<ResourcesData>& price) {
    // The loop runs over the price, so slots must hold at least as many entries.
    for (int index = 0; index < price.Count(); ++index)
        slots[index]->SetEntity(price[index].index, price[index].GetQty(), false);
}

bool PointIfDue(std::initializer_list<int> guideMissions, int indexGuide, Ref<Node> target) {
    const bool isDue =
        std::ranges::any_of(guideMissions, [](int mission) { return SDB::dbHelper->CheckGuideMissionStatus(mission); });
    if (isDue) SDB::UM->ShowGuideFX(indexGuide, target);
    return isDue;
}

std::string AttackSpeedText(float interval) {
    // For an agent that is not melee, an interval of 0.5 reads "0.50 s".
    if (!SDB::GM->CheckCurrentPlayerisMelee()) return fmt::format("{:.2f} s", interval);
    return SDB::GetLang(std::string(EnumName(SDB::GM->currentPlayer->EC->currentWeapon->so_Weapon->weaponSpeed)));
}

// Rounds up, so 12.1 reads as 13.
std::string CeilingText(float value) {
    return ToText(CeilToInt(value));
}

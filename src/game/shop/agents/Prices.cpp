/*
 * Checks a price against the player's resources, charges it, and fills the slots that show it.
 */
#include "game/shop/agents/Prices.h"

#include "game/core/ui/StackPanel.h"
#include "game/data/facade/DBHelper.h"
#include "game/shop/agents/Entity_Resource.h"

bool PayOrRefuse(const List<ResourcesData>& price) {
    // The whole price is tested before an entry is charged, so a refusal changes no stock. Saving
    // is left to the caller.
    if (!SDB::dbHelper->CheckResources(price)) {
        SDB::SP->AddSPanel(SDB::GetLang("NEED_MORE"));
        return false;
    }
    for (const ResourcesData& entry : price) SDB::dbHelper->CostResource(entry.index, entry.GetQty());
    return true;
}

// slots needs at least as many entries as price.
void ShowPrice(const List<Ref<Entity_Resource>>& slots, const List<ResourcesData>& price) {
    for (int index = 0; index < price.Count(); ++index)
        slots[index]->SetEntity(price[index].index, price[index].GetQty(), false);
}

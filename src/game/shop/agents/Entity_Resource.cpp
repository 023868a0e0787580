/*
 * Shows one resource of a price as covered, short or empty, and opens its details when tapped.
 * SetEntity has to run before a tap, because it both sets the look and keeps the index that
 * ShowResourceInfo passes on.
 */
#include "game/shop/agents/Entity_Resource.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/Labels.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/hub/items/UIProb.h"

REGISTER_CLASS(Entity_Resource);

void Entity_Resource::Describe(Schema<Entity_Resource>& schema) {
    schema.Field("button_Resource", &Entity_Resource::button_Resource)
        .Field("img_Fulfill", &Entity_Resource::img_Fulfill)
        .Field("img_Short", &Entity_Resource::img_Short)
        .Field("color_Plain", &Entity_Resource::color_Plain)
        .Field("color_Short", &Entity_Resource::color_Short)
        .Field("img_icon", &Entity_Resource::img_icon)
        .Field("text_Qty", &Entity_Resource::text_Qty)
        .Operation("ShowResourceInfo", &Entity_Resource::ShowResourceInfo);
}

void Entity_Resource::SetEntity(int index, int qty, bool isEmpty) {
    indexResource = index;
    // The look below depends on this. An empty slot's index is not looked up in dicResources, so
    // index 0 with quantity 0 is a valid way to clear a slot.
    const bool isPrice = qty > 0 && !isEmpty;
    button_Resource->SetInteractable(isPrice);
    img_icon->SetPicture(isPrice ? SDB::dbHelper->dicResources[index]->icon : Picture());
    const bool isCovered = isPrice && SDB::dbHelper->CheckResource(index, qty);
    img_Fulfill->SetShown(isCovered);
    img_Short->SetShown(isPrice && !isCovered);
    text_Qty->SetColor(isPrice && !isCovered ? color_Short : color_Plain);
    // Coins and credits show the price alone. Another resource shows stock against price, so 3 in
    // stock for a price of 5 gives OutOfLabel(3, 5).
    if (!isPrice)
        text_Qty->SetText("N/A");
    else if (index == Item::Coin || index == Item::Credit)
        text_Qty->SetText(ToText(qty));
    else
        text_Qty->SetText(OutOfLabel(SDB::dbHelper->GetInvenQty(index), qty));
}

void Entity_Resource::ShowResourceInfo() {
    Log::Debug("RE : {}", indexResource);
    SDB::UM->UI_Resources->ShowResourcesInfo(indexResource);
}

/*
 * Fills a reward tile from the item's record and keeps its grade and index for later: the grade
 * for the twinkle at the start, the index for the tap that opens the item's info.
 */
#include "game/hub/items/Entity_Reward.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/Labels.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/hub/items/UIProb.h"
#include "game/hub/widgets/FXTwinkle.h"

REGISTER_CLASS(Entity_Reward);

void Entity_Reward::Describe(Schema<Entity_Reward>& schema) {
    schema.Field("img_icon", &Entity_Reward::img_icon)
        .Field("text_Qty", &Entity_Reward::text_Qty)
        .Field("img_Fulfill", &Entity_Reward::img_Fulfill)
        .Field("fxTwinkle", &Entity_Reward::fxTwinkle)
        .Operation("ShowResourceInfo", &Entity_Reward::ShowResourceInfo);
}

void Entity_Reward::OnStart() {
    // The grade is read just this once, so SetEntity must have run before for the item to twinkle.
    if (fxTwinkle && grade >= 0) fxTwinkle->StartTwinkle(grade);
}

void Entity_Reward::SetEntity(int index, int value, int val, bool isEmpty) {
    indexResource = index;
    if (isEmpty) {
        grade = -1;
        img_icon->SetPicture({});
        if (img_Fulfill) img_Fulfill->Hide();
        return text_Qty->SetText("N/A");
    }
    const SO_Resources& item = *SDB::dbHelper->dicResources.At(index);
    grade = item.Grade;
    img_icon->SetPicture(item.icon);
    // Equal bounds give a single amount: 5 and 5 show as one quantity, 5 and 10 as a range.
    text_Qty->SetText(value == val ? AmountLabel(val) : RangeLabel(value, val));
}

void Entity_Reward::ShowResourceInfo() {
    Log::Debug("RE : {}", indexResource);
    if (SDB::UM && SDB::UM->UI_Resources) SDB::UM->UI_Resources->ShowResourcesInfo(indexResource);
}

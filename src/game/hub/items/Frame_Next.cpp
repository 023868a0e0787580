/*
 * Shows a machine's roll count within the current stack and the reward from the event slot chart;
 * UIProb calls it again after a paid roll.
 */
#include "game/hub/items/Frame_Next.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/Labels.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/items/UIProb.h"
#include "game/shop/store/Goods.h"

REGISTER_CLASS(Frame_Next);

void Frame_Next::Describe(Schema<Frame_Next>& schema) {
    schema.Field("isEvent", &Frame_Next::isEvent)
        .Field("text_Current", &Frame_Next::text_Current)
        .Field("text_Qty", &Frame_Next::text_Qty)
        .Field("text_Next", &Frame_Next::text_Next)
        .Field("icon", &Frame_Next::icon);
}

void Frame_Next::SetFrameNext() {
    DBHelper& db = *SDB::dbHelper;
    // The count starts over with each stack: at 70 per stack, 143 rolls show as 3 and 140 as 0.
    text_Current->SetText(ToText(db.GetEvent(isEvent) % UIProb::RollsPerStack) + SDB::GetLang("EVENT_C"));
    text_Next->SetText(ToText(UIProb::RollsPerStack) + SDB::GetLang("EVENT_N"));
    // The flag doubles as the chart's row, false for 0 and true for 1; without that row the reward
    // is left as it was.
    if (!db.chartEventSlotList.HasIndex(isEvent)) return;
    icon->SetPicture(Goods::IconOf(db.chartEventSlotList[isEvent].key));
    text_Qty->SetText(AmountLabel(db.chartEventSlotList[isEvent].value));
}

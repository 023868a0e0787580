/*
 * Shows the time sale's pop-up and mirrors the countdown text of the hub's button, so the time is
 * worked out in one place only.
 */
#include "game/shop/offers/Frame_PopPackage.h"

#include "engine/ui/Text.h"
#include "game/core/hub/SDB.h"
#include "game/hub/UIManager.h"
#include "game/shop/offers/TimeSale.h"

REGISTER_CLASS(Frame_PopPackage);

void Frame_PopPackage::Describe(Schema<Frame_PopPackage>& schema) {
    schema.Field("text_Time", &Frame_PopPackage::text_Time).Operation("HidePackage", &Frame_PopPackage::HidePackage);
}

void Frame_PopPackage::ShowPackage(int index) {
    indexPackage = index;
    node->Show();
    text_Time->SetText("");
    RestartRoutine("R_CopyTime", R_CopyTime());
}

void Frame_PopPackage::HidePackage() {
    StopRoutine("R_CopyTime");
    node->Hide();
}

Routine Frame_PopPackage::R_CopyTime() {
    while (true) {
        // The wait comes first, so the text stays blank for the pop-up's first second.
        co_await Seconds(1);
        text_Time->SetText(SDB::UM->timeSale->text_Time->GetText());
    }
}

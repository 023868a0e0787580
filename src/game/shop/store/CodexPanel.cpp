/*
 * Runs the reveal of a draw between two parties: the shop entry that drew and the panel that shows
 * its cards. ShowCodexPanel stores the entry and opens the panel without a way to close it. The
 * touch that reaches OpenCodexAnim hands control back to that entry, whose routine fills the cards
 * by index and finally brings up the close button.
 */
#include "game/shop/store/CodexPanel.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/records/SO_Resources.h"
#include "game/core/ui/Labels.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/widgets/FXTwinkle.h"
#include "game/shop/store/Entity_Shop.h"
#include "game/shop/store/Goods.h"

REGISTER_CLASS(Entity_CodexResult);
REGISTER_CLASS(CodexPanel);

void Entity_CodexResult::Describe(Schema<Entity_CodexResult>& schema) {
    schema.Field("icon", &Entity_CodexResult::icon)
        .Field("text_Qty", &Entity_CodexResult::text_Qty)
        .Field("text_Name", &Entity_CodexResult::text_Name)
        .Field("fx", &Entity_CodexResult::fx);
}

void Entity_CodexResult::ShowEntity(KVPair goods) {
    node->Show();
    icon->SetPicture(Goods::IconOf(goods.key));
    text_Name->SetText(SDB::GetItemTitle(goods.key));
    text_Qty->SetText(AmountLabel(goods.value));
    fx->StartTwinkle(SDB::dbHelper->dicResources.At(goods.key)->Grade);
}

void CodexPanel::Describe(Schema<CodexPanel>& schema) {
    schema.Field("anim", &CodexPanel::anim)
        .Field("entityList", &CodexPanel::entityList)
        .Field("CloseButton", &CodexPanel::CloseButton)
        .Operation("OpenCodexAnim", &CodexPanel::OpenCodexAnim)
        .Operation("HidePanel", &CodexPanel::HidePanel);
}

void CodexPanel::ShowCodexPanel(Ref<Entity_Shop> entry) {
    isSkip = false;
    ES = entry;
    CloseButton->Hide();
    node->Show();
}

void CodexPanel::OpenCodexAnim() {
    // The exchange reads the old flag and sets it in one step, so a second touch returns here.
    // Without it each touch would restart the entry's routine from the first card.
    if (std::exchange(isSkip, true)) return;
    anim->SetTrigger("OPEN");
    ES->ShowCodexResult();
}

// The reveal runs on the entry, so without it the panel could never be closed.
void CodexPanel::OnFrame() {
    if (!ES || !ES->IsActive()) HidePanel();
}

// Cards stay visible until hidden, so a single draw after a draw of ten would otherwise open with
// nine old cards still showing.
void CodexPanel::OnHide() {
    for (const Ref<Entity_CodexResult>& card : entityList) card->node->Hide();
}

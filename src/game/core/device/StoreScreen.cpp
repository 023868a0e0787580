/*
 * Fills the screen from the offer that the store is asking about, then reports the player's choice
 * back to the store. Buying passes on the renewal toggle, and cancelling counts as a failed
 * purchase with its own reason.
 */
#include "game/core/device/StoreScreen.h"

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/Platform.h"

REGISTER_CLASS(StoreScreen);

void StoreScreen::Describe(Schema<StoreScreen>& schema) {
    schema.Field("img_Product", &StoreScreen::img_Product)
        .Field("text_Product", &StoreScreen::text_Product)
        .Field("text_Price", &StoreScreen::text_Price)
        .Field("toggle_Renew", &StoreScreen::toggle_Renew)
        .Operation("Buy", &StoreScreen::Buy)
        .Operation("Cancel", &StoreScreen::Cancel);
}

void StoreScreen::OnShow() {
    const device::Store::Offer* offer = Platform::Get().store.Asking();
    if (!offer) return;
    img_Product->SetPicture(offer->picture);
    text_Product->SetKey(offer->titleKey);
    text_Price->SetText(offer->price);
    toggle_Renew->node->SetShown(offer->IsSubscription());
    // Set at each showing, so an earlier choice does not carry over. A product without a
    // subscription hides the toggle and is bought with it on.
    toggle_Renew->SetOn(true);
}

void StoreScreen::Buy() {
    Platform::Get().store.Complete(toggle_Renew->IsOn());
}

void StoreScreen::Cancel() {
    Platform::Get().store.Fail("UserCancelled");
}

#include "engine/ui/Text.h"
#include "game/core/Platform.h"
#include "game/data/facade/DBHelper.h"

namespace {

// Sells a product of the device's store: it shows the store's price, and hands the outcome to DBHelper.
class StoreButton : public Component {
public:
    static void Describe(Schema<StoreButton>& schema) {
        schema.Field("product", &StoreButton::product)
            .Field("text_Price", &StoreButton::text_Price)
            .Field("offer", &StoreButton::offer)
            .Operation("Purchase", &StoreButton::Purchase);
    }

private:
    void OnCreate() override {
        if (const device::Store::Offer* listed = Platform::Get().store.Find(product))
            text_Price->SetText(listed->price);
    }

    // The store answers later, when this button may be gone.
    void Purchase() {
        SDB::dbHelper->OnPurchaseTouch();
        Platform::Get().store.Purchase(
            product, [offer = offer](const device::Product& bought) { SDB::dbHelper->ProcessPurchase(bought, offer); },
            [](const device::Product& refused, const std::string& why) {
                SDB::dbHelper->OnPurchaseFail(refused, why);
            });
    }

    std::string product;
    Ref<Text> text_Price;
    Ref<Node> offer;  // a pop-up to close once the goods are delivered
};
REGISTER_CLASS(StoreButton);

}  // namespace

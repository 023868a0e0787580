#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;
class Toggle;

// The practice store's question: it shows the product that the game asked for, and buys it for nothing or cancels.
class StoreScreen : public Component {
public:
    static void Describe(Schema<StoreScreen>& schema);

    void Buy();
    void Cancel();

private:
    void OnShow() override;

    Ref<Image> img_Product;
    Ref<Text> text_Product, text_Price;
    Ref<Toggle> toggle_Renew;  // only for a subscription
};

#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Text;

// One entry of a price against the player's stock. A tap tells more about the resource.
class Entity_Resource : public Component {
public:
    static void Describe(Schema<Entity_Resource>& schema);

    void SetEntity(int index, int qty, bool isEmpty);
    void ShowResourceInfo();

private:
    Ref<Button> button_Resource;
    Ref<Node> img_Fulfill;
    Ref<Node> img_Short;  // the stock falls short of the price
    Ref<Image> img_icon;
    Ref<Text> text_Qty;
    Color color_Plain, color_Short;
    int indexResource = 0;
};

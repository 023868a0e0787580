#pragma once

#include "engine/scene/Component.h"

class FXTwinkle;
class Image;
class Text;

// An item with its quantity. It twinkles by the item's grade when it first appears, and a tap tells about the item.
class Entity_Reward : public Component {
public:
    static void Describe(Schema<Entity_Reward>& schema);

    // The quantity runs from `value` to `val`.
    void SetEntity(int index, int value, int val, bool isEmpty);
    void ShowResourceInfo();

private:
    void OnStart() override;

    Ref<Image> img_icon;
    Ref<Text> text_Qty;
    Ref<Node> img_Fulfill;
    Ref<FXTwinkle> fxTwinkle;
    int grade = -1;  // while it is empty
    int indexResource = 0;
};

#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Text;

// One agent of the roster.
class Entity_Character : public Component {
public:
    static void Describe(Schema<Entity_Character>& schema);

    void SetEntity(int agent);

private:
    Ref<Image> img_ProfileFull;
    Ref<Text> text_Name;
    Ref<Button> Button_Unlock;  // named for the agent's index
    Ref<Node> imgMark;
};

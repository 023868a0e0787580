#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

// One stage in a chapter's list; its node is the toggle that chooses it.
class Entity_Stage : public Component {
public:
    static void Describe(Schema<Entity_Stage>& schema);

    void SetEntityStage(const std::string& stage, const Picture& icon, const Picture& mark);
    void SetLock(bool isLock);

private:
    Ref<Text> text_Stage;
    Ref<Image> img_icon, img_Mark;
};

/*
 * Fills one stage's entry with its name and pictures, and shows whether it can be chosen.
 */
#include "game/hub/stages/Entity_Stage.h"

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

REGISTER_CLASS(Entity_Stage);

namespace {

constexpr float LockedOpacity = 0.2f;

}  // namespace

void Entity_Stage::Describe(Schema<Entity_Stage>& schema) {
    schema.Field("text_Stage", &Entity_Stage::text_Stage)
        .Field("img_icon", &Entity_Stage::img_icon)
        .Field("img_Mark", &Entity_Stage::img_Mark);
}

void Entity_Stage::SetEntityStage(const std::string& stage, const Picture& icon, const Picture& mark) {
    text_Stage->SetText(stage);
    img_icon->SetPicture(icon);
    img_Mark->SetPicture(mark);
}

// A locked entry stays in the list but cannot be chosen: it fades to an opacity of 0.2 and loses
// its mark. Unlocking restores all three, so the call can be repeated on the same entry.
void Entity_Stage::SetLock(bool isLock) {
    Get<Toggle>()->SetInteractable(!isLock);
    Get<Toggle>()->SetOpacity(isLock ? LockedOpacity : 1);
    img_Mark->node->SetShown(!isLock);
}

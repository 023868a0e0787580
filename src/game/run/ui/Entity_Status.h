#pragma once

#include "engine/scene/Component.h"

class Image;
class LivingEntity;

// One icon of the status strip, which holds a stat modifier on a fighter while its ring runs down.
class Entity_Status : public Component {
public:
    struct Modifier {
        std::string stat, group, key;
        float fValue = 0;
    };

    static void Describe(Schema<Entity_Status>& schema);

    void CountDuration(Ref<LivingEntity> fighter, const Picture& icon, Modifier value, float seconds);
    void ChangeDuration(float seconds) { duration = count = seconds; }
    // Removes the modifier and hides the icon.
    void StopCount();
    void ClearCount() { node->Hide(); }

private:
    Routine R_CountDuration();

    Ref<Image> img_icon, img_Duration;
    Ref<LivingEntity> LE;
    Modifier modifier;
    float duration = 0;
    float count = 0;  // seconds left
};

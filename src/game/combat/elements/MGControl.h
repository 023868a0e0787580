#pragma once

#include "engine/scene/Component.h"

class Collider;
class LivingEntity;

// The scene's element manager: every element reaches a fighter through AddElement.
class MGControl : public Component {
public:
    static Ref<MGControl> Instance() { return InstanceOf<MGControl>(); }

    // Pushes and damages the fighters among the colliders, and starts or refreshes the element's effect on each.
    // `hitPos` is a contact point or one of the stand-ins of HitAt.
    void AddElement(int indexElement, LivingEntity& attacker, const List<Ref<Collider>>& colliders, Vec3 hitPos,
                    float force, float radius, float trueDMG);
    static float GetElementDuration(const LivingEntity& attacker);

    void AddAffectedList(LivingEntity& fighter);
    void RemoveAffectedList(LivingEntity& fighter);

    List<Ref<LivingEntity>> affectedList;  // the shocked fighters
};

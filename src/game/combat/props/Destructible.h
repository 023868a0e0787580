#pragma once

#include "engine/scene/Component.h"

class Animator;
class Collider;
class ModelRenderer;

// A breakable prop. Its health grows with the stage's enemy level, its element makes it weak to one element and tough
// against another, and the run counts it. Broken, it bursts into pieces that dissolve.
class Destructible : public Component {
public:
    static void Describe(Schema<Destructible>& schema);

    void CheckDestructed(int attackElement, float damage);
    int GetDestructibleVital(int level) const;

    Vec3 impactPos{};  // set before a hit: the pieces fly away from it
    float maxHealth = 0;
    float currentHealth = 0;

private:
    void OnCreate() override;
    void OnShow() override;

    void Destruction();
    Routine R_DelayDestroy();

    float Exlosion_Force = 0;
    float Exlosion_Radius = 0;
    float Exlosion_Upward = 0;
    Ref<Node> DestructibleObject;  // holds the pieces
    Ref<Node> originalVersion;
    Ref<Node> destroyedVersion;
    Ref<Node> PS_Explosion;
    Ref<Collider> boxCollider;
    Ref<Animator> anim;
    int indexElement = 0;
    int value0 = 300;       // health per level
    float value1 = 0.008f;  // how soon the curve steepens
};

// Small behaviours to put on a prop, an effect or a label in a template.
#pragma once

#include "engine/scene/Component.h"

class Cloth;
class Text;

// Marks a node as part of the arena's furniture.
class Objects : public Component {};

// Spins its node about the vertical.
class Rotate : public Component {
private:
    void OnStart() override;
    void OnFrame() override;

    Vec3 angle{};
};

// Lets the cloth on its node brush against the fighter that wears it: once the fighter stands, the first capsule on
// the way up becomes the cloth's collider, unless the cloth already has one.
class ClothController : public Component {
public:
    void CheckCollider();

private:
    void OnStart() override;

    Ref<Cloth> cloth;
};

// A trigger that takes its parent away when the player walks into it.
class DestroyParent : public Component {
private:
    void OnContact(const Contact& contact) override;
};

// Removes its node when the time is up, and fades a text out over the last second.
class DestroyOveTime : public Component {
public:
    static void Describe(Schema<DestroyOveTime>& schema);

private:
    void OnFrame() override;

    Ref<Text> textDamage;
    float timeToDestroy = 0;
};

// A plain number that rises.
class FloatingNumbers : public Component {
public:
    static void Describe(Schema<FloatingNumbers>& schema);

    void SetDamagText(float damage);

private:
    void OnFrame() override;

    Ref<Text> damageText;
    float textSpeed = 0;
};

// Makes a statue of the skinned model on its node.
class ConvertRegularMesh : public Component {
public:
    static void Describe(Schema<ConvertRegularMesh>& schema);

    void Convert();
};

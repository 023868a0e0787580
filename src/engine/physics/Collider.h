#pragma once

#include <memory>

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

class Body;
class Collider;
class Solid;

// What OnContact is told when a collider begins to touch another, after the step in which it did.
struct Contact {
    Ref<Collider> other;
    Vec3 point{0.0f};
    bool isTrigger = false;  // one of the two is a trigger, so nothing was stopped
};

// A shape on its node's layer that blocks bodies and that queries find. It follows the node's place and scale, and is
// gone while the node is hidden or it is disabled. A trigger blocks nothing and only reports the bodies that enter it.
// Contacts go to the components of the collider's node and of its body's node.
class Collider : public Component {
public:
    static void Describe(Schema<Collider>& schema);

    bool IsTrigger() const { return trigger; }
    Ref<Body> GetBody() const;  // on this node or above it; empty for scenery
    Vec3 Centre() const { return centre; }
    void SetCentre(Vec3 localCentre);
    Shape WorldShape() const;

protected:
    void Reshape();

private:
    friend class Body;

    // The core and the radius at a world scale.
    virtual Shape Scaled(Vec3 scale) const = 0;

    void OnCreate() override;
    void OnMoved() override { Reshape(); }
    void OnShow() override;
    void OnHide() override;

    Vec3 centre{0.0f};
    bool trigger = false;
    std::shared_ptr<Solid> solid;
};

class BoxCollider : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    Vec3 Size() const { return size; }
    void SetSize(Vec3 localSize);

private:
    Shape Scaled(Vec3 scale) const override;

    Vec3 size{1.0f};
};

class SphereCollider : public Collider {
public:
    static void Describe(Schema<SphereCollider>& schema);

private:
    Shape Scaled(Vec3 scale) const override;

    float radius = 0.5f;
};

// Stands along its node's Y axis; the height includes both caps.
class CapsuleCollider : public Collider {
public:
    static void Describe(Schema<CapsuleCollider>& schema);

private:
    Shape Scaled(Vec3 scale) const override;

    float radius = 0.5f;
    float height = 2.0f;
};

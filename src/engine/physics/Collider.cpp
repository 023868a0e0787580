/*
 * Turns a collider's settings and its node's place and scale into the Shape that the physics world
 * works with. Showing, moving and resizing only mark the Solid stale; WorldShape is read later,
 * when the solid is refreshed. Subclasses supply a core and a radius for a given scale, and the
 * base class adds centre and rotation.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Body.h"
#include "engine/physics/Solid.h"

REGISTER_CLASS(BoxCollider);
REGISTER_CLASS(SphereCollider);
REGISTER_CLASS(CapsuleCollider);

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("centre", &Collider::centre).Field("trigger", &Collider::trigger);
}

void Collider::OnCreate() {
    const Ref<Body> body = Get<Body>();
    // The collider that Get finds beside a body shares that body's solid; a further one gets a
    // solid of its own.
    solid = body && Get<Collider>() == this ? body->solid : std::make_shared<Solid>();
    WatchMoves();
}

void Collider::OnShow() {
    solid->collider = this;
    solid->MarkStale();
}

void Collider::OnHide() {
    solid->collider = nullptr;
    solid->MarkGone();
}

void Collider::Reshape() {
    // There is no solid before OnCreate, so an earlier resize has nothing to mark.
    if (solid) solid->MarkStale();
}

Ref<Body> Collider::GetBody() const {
    return solid && solid->body ? solid->body : node->GetInParents<Body>();
}

void Collider::SetCentre(Vec3 localCentre) {
    centre = localCentre;
    Reshape();
}

Shape Collider::WorldShape() const {
    // A mirrored node has a negative scale, which would give negative half extents.
    Shape shape = Scaled(glm::abs(node->WorldScale()));
    shape.centre = node->ToWorld(centre);
    shape.rotation = node->Rotation();
    return shape;
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Extends<Collider>().Field("size", &BoxCollider::size);
}

void BoxCollider::SetSize(Vec3 localSize) {
    size = localSize;
    Reshape();
}

Shape BoxCollider::Scaled(Vec3 scale) const {
    return {.core = size * scale * 0.5f};
}

void SphereCollider::Describe(Schema<SphereCollider>& schema) {
    schema.Extends<Collider>().Field("radius", &SphereCollider::radius);
}

Shape SphereCollider::Scaled(Vec3 scale) const {
    // A sphere cannot stretch, so the largest axis counts: radius 0.5 at scale (1, 2, 1) becomes
    // 1.
    return {.radius = radius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
    schema.Extends<Collider>().Field("radius", &CapsuleCollider::radius).Field("height", &CapsuleCollider::height);
}

Shape CapsuleCollider::Scaled(Vec3 scale) const {
    const float worldRadius = radius * std::max(scale.x, scale.z);
    // Height 2 and radius 0.5 leave a core of 0.5; a height below both caps leaves 0, a plain
    // sphere.
    return {.core = {0, std::max(height * scale.y * 0.5f - worldRadius, 0.0f), 0}, .radius = worldRadius};
}

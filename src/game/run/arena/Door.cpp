/*
 * Holds the state of a gate in separate parts: blend shape, collider with its layer and effects,
 * and navigation link. No method here changes them all, so a caller has to switch them together.
 */
#include "game/run/arena/Door.h"

#include "engine/navigation/NavLink.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "game/combat/actor/Layers.h"

REGISTER_CLASS(Border);
REGISTER_CLASS(Door);

namespace {
constexpr Vec3 LinkStart{0, 2, -7};
constexpr Vec3 LinkEnd{0, 2, 7};
}  // namespace

void Border::Describe(Schema<Border>& schema) {
    schema.Field("PortalEffects", &Border::PortalEffects).Field("isSecret", &Border::isSecret);
}

void Door::OnCreate() {
    skinnedMesh = node->GetInChildren<ModelRenderer>();
}

void Door::SetLink(Ref<NavLink> newLink) {
    link = newLink;
    SetActiveLink(false);
}

// When shut, both ends fall on one point, so the link joins nothing.
void Door::SetActiveLink(bool isActive) {
    if (link) link->SetEnds(isActive ? LinkStart : Vec3(), isActive ? LinkEnd : Vec3());
}

void Door::OpenDoor() {
    skinnedMesh->SetBlendWeight(1);
}

void Door::CloseDoor() {
    skinnedMesh->SetBlendWeight(0);
}

// With a tileSize of 2, the shut box reaches from -0.5 to 2.5 in local height, the open one from
// -0.5 to 0.5.
void Door::SetPassable(bool isOpen, float tileSize) {
    const Ref<BoxCollider> box = Get<BoxCollider>();
    box->SetCentre({0, isOpen ? 0 : 1, 0});
    box->SetSize({1, isOpen ? 1 : 1 + tileSize, 1});
    // No bake takes in a threshold, or one made now would still join the rooms after the door has shut.
    node->SetLayer(isOpen ? Layers::Threshold : Layers::Obstacle);
    for (const Ref<Node>& effect : PortalEffects) effect->SetShown(isOpen);
}

#pragma once

#include "engine/scene/Component.h"

class ModelRenderer;
class NavLink;

// A piece of a room's edge that may lead somewhere.
class Border : public Component {
public:
    static void Describe(Schema<Border>& schema);

    Ref<ModelRenderer> skinnedMesh;
    List<Ref<Node>> PortalEffects;  // shown while the way is open
    bool isSecret = false;          // it never opens
};

// The gate between two rooms. Its blend shape is 0 when shut and 100 when open; the passage runs along its z.
class Door : public Border {
public:
    void SetLink(Ref<NavLink> newLink);
    void SetActiveLink(bool isActive);
    void OpenDoor();
    void CloseDoor();
    // Turns the collider into the threshold or into a barrier.
    void SetPassable(bool isOpen, float tileSize);

private:
    void OnCreate() override;

    Ref<NavLink> link;
};

#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

// The mesh for the agents of one kind. It lasts from its first bake until it is destroyed, also while hidden.
class NavSurface : public Component {
public:
    static void Describe(Schema<NavSurface>& schema);

    // Bakes every shown collider on its layers that has no body. Agents walk on through a bake.
    void Bake();

private:
    void OnDestroy() override;

    int kind = 0;
    float agentRadius = 1;
    float agentHeight = 3.5f;
    LayerMask layers = LayerMask::All();
    List<float> areaCosts;  // by area; 1 where none is given
};

// Puts the tops of the colliders on and below its node into an area, whose cost the surface gives.
class NavArea : public Component {
public:
    static void Describe(Schema<NavArea>& schema);

    int area = 0;
};

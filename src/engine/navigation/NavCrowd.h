#pragma once

#include <DetourCrowd.h>

#include "engine/navigation/Navigation.h"

// A mesh, and Detour's crowd of the agents that walk on it. Private to this folder.
class NavCrowd {
public:
    // The nearest place on the mesh; its polygon is 0 when none is in reach.
    struct Place {
        dtPolyRef polygon = 0;
        Vec3 position{};
    };

    NavCrowd(NavMesh::AgentSize size, const List<float>& areaCosts);

    NavMesh& Mesh() { return mesh; }
    dtCrowd& Detour() { return crowd; }
    void Step(float step) { crowd.update(step, nullptr); }

    // Also looks as far as `depth` below the position, for a body that is off the ground.
    Place Nearest(Vec3 position, float reach, float depth = 0) const;
    void FindPath(Vec3 from, Vec3 to, NavPath& path) const;

    // Moves an agent along the mesh towards a position, keeping its path.
    void Drag(dtCrowdAgent& agent, Vec3 position);
    // False when the agent is still searching for an earlier destination, so that the call should be repeated.
    bool Aim(int slot, Vec3 destination);

private:
    NavMesh mesh;
    dtCrowd crowd;
    dtNavMeshQuery query;
};

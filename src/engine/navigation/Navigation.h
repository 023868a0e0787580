#pragma once

#include <map>
#include <memory>

#include "base/List.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Ref.h"

class NavAgent;
class NavCrowd;
class NavLink;

// A way over the mesh. Keep one and reuse it.
struct NavPath {
    List<Vec3> corners;  // the start first
    bool isComplete = false;
};

// Holds one mesh and one crowd for each kind of agent, and moves the agents once a step, before the bodies.
class Navigation : public System {
public:
    // Whether a path reaches the end. One that does not leads as near as it can.
    static bool FindPath(Vec3 from, Vec3 to, NavPath& path, int kind = 0);

    Navigation();
    ~Navigation() override;

    void Run(Phase phase) override;

private:
    friend class NavAgent;
    friend class NavLink;
    friend class NavSurface;

    // Null when no surface of the kind was baked.
    NavCrowd* CrowdOf(int kind);
    void Bake(int kind, NavMesh::AgentSize size, const List<float>& areaCosts,
              const std::vector<NavMesh::Block>& blocks);
    void Remove(int kind);
    void RefreshLinks();

    std::map<int, std::unique_ptr<NavCrowd>> crowds;
    List<NavAgent*> agents;
    List<NavLink*> links;
    bool areLinksStale = false;
};

#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

// A straight passage, both ways, between two places on the mesh, such as through a door. It opens and closes with no
// bake: it is closed while its ends are the same point or it is hidden.
class NavLink : public Component {
public:
    static void Describe(Schema<NavLink>& schema);

    // Along the node's axes, in world units whatever its scale.
    void SetEnds(Vec3 localStart, Vec3 localEnd);
    bool IsOpen() const { return start != end; }
    NavMesh::Link WorldEnds() const;

private:
    void OnCreate() override { WatchMoves(); }
    void OnShow() override;
    void OnHide() override;
    void OnMoved() override;

    Vec3 start{};
    Vec3 end{};
};

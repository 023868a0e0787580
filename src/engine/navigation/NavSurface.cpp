/*
 * Gathers the scenery on the surface's layers as blocks, each with the area of a NavArea found
 * from its node upwards, or 0, and hands them to Navigation, which holds the mesh under the
 * surface's kind.
 */
#include "engine/navigation/NavSurface.h"

#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"

REGISTER_CLASS(NavSurface);
REGISTER_CLASS(NavArea);

void NavSurface::Describe(Schema<NavSurface>& schema) {
    schema.Field("kind", &NavSurface::kind)
        .Field("agentRadius", &NavSurface::agentRadius)
        .Field("agentHeight", &NavSurface::agentHeight)
        .Field("layers", &NavSurface::layers)
        .Field("areaCosts", &NavSurface::areaCosts)
        .Operation("Bake", &NavSurface::Bake);
}

void NavSurface::Bake() {
    std::vector<NavMesh::Block> blocks;
    for (const Ref<Collider>& collider : Physics::Scenery()) {
        if (!layers.Has(collider->node->GetLayer())) continue;
        const Ref<NavArea> mark = collider->node->GetInParents<NavArea>();
        blocks.push_back({collider->WorldShape(), mark ? mark->area : 0});
    }
    // The climb is not given, so it stays at AgentSize's default.
    Engine::Use<Navigation>().Bake(kind, {agentRadius, agentHeight}, areaCosts, blocks);
}

void NavSurface::OnDestroy() {
    // The mesh belongs to the kind, so its agents leave their crowd here too.
    Engine::Use<Navigation>().Remove(kind);
}

void NavArea::Describe(Schema<NavArea>& schema) {
    schema.Field("area", &NavArea::area);
}

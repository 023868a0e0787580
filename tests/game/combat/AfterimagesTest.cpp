/*
 * Starts a motion trail right after the player has jumped 15 units and checks that the ghost joins
 * body and braid in one mesh around its own origin.
 */
#include "engine/model/Mesh.h"
#include "engine/model/Model.h"
#include "engine/render/Cloth.h"
#include "engine/render/ModelRenderer.h"
#include "game/combat/CombatTest.h"
#include "game/combat/skills/MotionTrail.h"

namespace {

class AfterimagesTest : public CombatTest {};

TEST_F(AfterimagesTest, AGhostCopiesTheBodyAndTheClothItWearsWhereTheBodyIsNow) {
    StartAs(Agent::ARI);
    const ModelRenderer& body = *Hero().targetMesh;
    const Ref<Cloth> braid = body.node->GetInChildren<Cloth>();
    ASSERT_TRUE(braid);
    braid->Placed();  // as a frame would draw it, before the agent dashes away
    PlaceHero({15, 0, 0});
    RunFrames(1);

    GM().MT_Player->StartMT(Hero(), 0.05f);
    RunFrames(1);
    Ref<ModelRenderer> ghost;
    for (const Ref<MotionTrailRenderer>& each : SceneRoot().GetAllInChildren<MotionTrailRenderer>())
        if (!ghost) ghost = each->Get<ModelRenderer>();
    ASSERT_TRUE(ghost);

    const Mesh& figure = *ghost->GetMesh();
    // Equal counts mean that the braid was added once and that no part of the body was dropped.
    EXPECT_EQ(figure.TriangleCount(), body.GetMesh()->TriangleCount() + Model::Named("ARI_braid").mesh.TriangleCount());
    // Cloth left at the old place would put a corner about 15 units away, far beyond 5.
    for (const Vec3 corner : {figure.min, figure.max}) EXPECT_LT(Length(corner), 5) << "the braid hangs from her head";
}

}  // namespace

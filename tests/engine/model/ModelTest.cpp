/*
 * Builds meshes from short JSON descriptions and checks them by measurable properties: enclosed
 * volume, outline directions, decal positions, bone weights and colours. Most tests go through
 * MeshOf, which names the source model.json so that error messages can be compared. A change to
 * any shape builder should keep its volume positive and exact, since that one number reveals holes
 * as well as triangles facing inwards.
 */
#include "engine/model/Model.h"

#include "engine/model/Skeleton.h"
#include "support/EngineTest.h"

namespace {

Mesh MeshOf(const std::string& json) {
    return Model::FromData(Data::FromJson(json, "model.json")).mesh;
}

// Right only for a closed surface whose triangles all face outwards.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        // Sums signed tetrahedra from the origin to each triangle. Shifting the corners leaves a
        // closed surface's volume as it is, but keeps faces from lying in a plane through the
        // origin, where a missing one would go unnoticed.
        const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position + Vec3(3, 2, 1); };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Model, ShapesAreClosedAndFaceOutwardsHoweverTheyAreWritten) {
    // The expected volumes are for the faceted shapes, not the round ones. A lathe with 4 sides
    // and radius 1 has a square base of area 2, so the cone of height 3 holds 2 * 3 / 3 = 2. The
    // ball is an octahedron of 4/3, and the L outline has area 3 and depth 2. Mirroring, negative
    // scale and points listed backwards each reverse the triangles unless the builder turns them
    // round again, and then the volume would come out negative.
    const struct {
        const char* json;
        float volume;
    } cases[] = {
        {R"({"box": [1, 2, 3]})", 6},
        {R"({"box": 1, "at": [2, 0, 0], "mirror": true, "around": 3})", 6},
        {R"({"box": 1, "scale": [-2, 1, 1]})", 2},
        {R"({"lathe": [[1, 0], [0, 3]], "sides": 4})", 2},
        {R"({"lathe": [[0, 3], [1, 0]], "sides": 4})", 2},
        {R"({"loft": [[0, 1, 2], [1, 1, 2, 5]], "sides": 4, "square": 1})", 8},
        {R"({"extrude": [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], "depth": 2})", 6},
        {R"({"extrude": [[0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [0, 0]], "depth": 2})", 6},
        {R"({"tube": [[0, 0, 0, 1], [0, 0, 2, 1]], "sides": 4})", 4},
        {R"({"ball": 1, "sides": 4, "bands": 2})", 4.0f / 3},
        {R"({"ring": [2, 1, 1], "sides": 4})", 16},
    };
    for (const auto& [json, volume] : cases) EXPECT_NEAR(VolumeOf(MeshOf(json)), volume, 1e-3f) << json;
}

TEST(Model, AnOutlineDoesNotSplitAtAHardEdge) {
    const Mesh box = MeshOf(R"({"box": 2})");
    // Four vertices for each of six faces, since every face needs its own normals. The three
    // copies of a corner must still share one outline direction, or the outline would open along
    // the edges.
    EXPECT_EQ(box.vertices.size(), 24u);
    for (const Vertex& vertex : box.vertices) EXPECT_LT(Distance(vertex.outline, Normalized(vertex.position)), 1e-3f);
}

TEST(Model, ADecalLiesOnItsPartAtBothEndsOfTheBlendShape) {
    // A wall that leans back by one unit for each unit of height.
    const Mesh mesh = MeshOf(R"({"patch": [[-4, -4], [4, -4], [0, 4]], "turn": [-45, 0, 0]})");
    const Mesh marked = MeshOf(R"({"parts": [{"patch": [[-4, -4], [4, -4], [0, 4]], "turn": [-45, 0, 0]}],
        "decals": [{"disc": 0.5, "blend0": {"at": [0, -1, 0]}}]})");
    ASSERT_GT(marked.vertices.size(), mesh.vertices.size());
    // The decal's vertices come after those of its part, so skipping as many as the plain mesh has
    // leaves only the decal.
    for (const Vertex& vertex : std::span(marked.vertices).subspan(mesh.vertices.size())) {
        // The turn of -45 degrees puts the wall at z = -y; the tolerance leaves room for a decal
        // lifted slightly off the surface.
        EXPECT_NEAR(vertex.position.z, -vertex.position.y, 0.03f);
        // From y = -1 in blend0 to y = 0 is one unit up, and following the wall takes z down by
        // one as well. A decal moved without being laid on the wall again would give 0 for z.
        EXPECT_LT(Distance(vertex.blend, {0, 1, -1}), 1e-3f);
    }
}

TEST(Model, AMirroredLimbBendsWithTheTwinBones) {
    const Skeleton& crane = Skeleton::Named("crane");
    const Mesh mesh = MeshOf(R"({"skeleton": "crane", "lathe": [[0.1, 3], [0.1, 2], [0.1, 1]], "at": [1, 0, 0],
        "bone": ["boomR", "jibR"], "mirror": true})");
    for (const Vertex& vertex : mesh.vertices) {
        // The limb stands at x = 1 with a radius of 0.1, so the sign of x alone tells the original
        // from its mirror image.
        const int jib = crane.Find(vertex.position.x > 0 ? "jibR" : "jibL");
        // secondWeight is the second bone's share as a byte, the first bone having the rest. The
        // jib's share should rise from 0 at height 3 through 0.5 at height 2 to 1 at height 1.
        const float share = vertex.bones[0] == jib ? 1 : vertex.bones[1] == jib ? vertex.secondWeight / 255.0f : 0;
        EXPECT_NEAR(share, (3 - vertex.position.y) / 2, 0.01f);
    }
}

TEST(Model, LevelsChoosePartsAndInnerPalettesWin) {
    const Mesh mesh = MeshOf(R"({"level": 1, "palette": {"main": "#f00", "lamp": "main!"}, "parts": [
        {"box": 1, "until": 0}, {"box": 1, "since": 2, "level": 2},
        {"box": 1, "since": 1, "color": "lamp", "palette": {"main": "#00f"}}]})");
    // One box of 12 triangles is left. The first ends at level 0, and the second starts at 2,
    // which is judged by the outer level 1 and not by its own. The third resolves lamp through
    // main, and its inner palette makes that blue; the exclamation mark adds the glow.
    ASSERT_EQ(mesh.TriangleCount(), 12);
    EXPECT_EQ(mesh.vertices[0].color, (std::array<uint8_t, 3>{0, 0, 255}));
    EXPECT_EQ(mesh.vertices[0].glow, 255);
}

TEST(Model, AFaultNamesItsFileAndLine) {
    for (const char* part :
         {R"({"box": 1, "color": "mauve"})", R"({"box": 1, "bone": "base"})", R"({"use": "nothing"})",
          R"({"lathe": [[1, 0]]})", R"({"ball": 1, "sides": 0})", R"({"cube": 1})",
          R"({"box": 1, "decals": [{"disc": 3}]})", R"({"disc": 1, "blend0": {"sides": 5}})"}) {
        try {
            MeshOf("{\"parts\": [\n" + std::string(part) + "]}");
            ADD_FAILURE() << part;
        } catch (const AssetError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("model.json:2")) << error.what();
        }
    }
}

}  // namespace

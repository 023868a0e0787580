/*
 * Turns meshes, sprites, ribbons, shadows and the sky into one array of corners, and into triangle
 * indices batched by material. Begin sets the view and empties the list, so it comes before
 * anything is added. For a mesh, Place tests whether it is in view and fills bones, positions and
 * isFront; AddFaces then reads them to add the front or the back triangles, with a callback that
 * makes each corner. Those three are shared scratch space and hold only the mesh placed last.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/model/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace {
// Marks a vertex for which AddFaces has not yet made a corner.
constexpr uint32_t NoCorner = UINT32_MAX;
constexpr float UsualOutlineWidth = 0.0024f;
// An outline is its surface's colour, darkened and turned a little bluer.
constexpr float OutlineShade = 0.2f;
constexpr uint8_t OutlineBlueLift = 12;
// A shell shows faintly where it faces the eye and brightest at its rim.
constexpr float ShellFacingOpacity = 0.3f;
constexpr float SwingMargin = 1.6f;          // how far a pose may reach beyond the mesh at rest
constexpr float SilhouetteClearance = 1.8f;  // so that a figure does not count as hiding itself
constexpr float ShadowLift = 0.03f;
constexpr float ShadowOpacity = 0.5f;
constexpr float ShadowFadeHeight = 8;
constexpr Color ShadowColor{0.02f, 0.02f, 0.07f};

std::array<uint8_t, 4> Bytes(const Color& color) {
    // The added half makes the cast round to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128.
    // Values outside 0 to 1 are clamped first, so the cast cannot wrap.
    const Vec4 scaled = glm::clamp(color.ToVec4(), 0.0f, 1.0f) * 255.0f + 0.5f;
    return {uint8_t(scaled.r), uint8_t(scaled.g), uint8_t(scaled.b), uint8_t(scaled.a)};
}

// Bends a point (w 1) or a direction (w 0) with a vertex's bones. A single matrix moves the whole mesh.
Vec3 Bend(std::span<const Mat4> bones, const Vertex& vertex, Vec3 value, float w) {
    const Vec4 source(value, w);
    // The vertex's bone numbers are not read here, so a mesh without a skin can pass its transform
    // as the only matrix.
    if (bones.size() == 1) return bones[0] * source;
    const Vec4 first = bones[vertex.bones[0]] * source;
    if (vertex.secondWeight == 0) return first;
    // The weight is the second bone's share: 51 takes 51 / 255, a fifth, from the second and the
    // rest from the first.
    return glm::mix(first, bones[vertex.bones[1]] * source, vertex.secondWeight / 255.0f);
}

// The small term keeps a zero vector at zero, where a plain division would give NaN.
Vec3 Unit(Vec3 vector) {
    return vector / std::sqrt(glm::dot(vector, vector) + 1e-12f);
}

DrawList::Corner SpriteCorner(Vec3 position, Vec2 uv, const Tint& tint) {
    // A sprite has no normal, and its additive share travels in the slot that holds the glow of a
    // mesh corner.
    return {position, Vec3(0), tint.additive, uv, Bytes(tint.color)};
}

const Material& SpriteMaterial() {
    static const Material& material = Material::Named("sprite");
    return material;
}
}  // namespace

Mesh PlacedMesh::Bake() const {
    Mesh baked = mesh;
    for (Vertex& vertex : baked.vertices) {
        // The blend weight is a percentage, so 50 moves the vertex by half its blend. This comes
        // before the bones, as in Place, and the blend is then cleared so that it cannot be added
        // a second time.
        vertex.position += vertex.blend * (blendWeight / 100);
        vertex.blend = Vec3(0);
        if (skin.empty()) continue;
        vertex.position = Bend(skin, vertex, vertex.position, 1);
        vertex.normal = Bend(skin, vertex, vertex.normal, 0);
        vertex.outline = Bend(skin, vertex, vertex.outline, 0);
    }
    // The transform is not applied, so the baked mesh stays in the space that placed.transform
    // starts from. It is measured last, once every vertex has moved.
    baked.Measure();
    return baked;
}

Vec3 PlacedMesh::VertexAt(size_t index) const {
    const Vertex& vertex = mesh.vertices[index];
    // Bones act within the mesh's own space and the transform comes after them, the same order as
    // in Place.
    return transform * Vec4(skin.empty() ? vertex.position : Bend(skin, vertex, vertex.position, 1), 1);
}

void DrawList::Begin(const View& newView) {
    view = newView;
    // A width set for one list does not carry over to the next.
    outlineWidth = UsualOutlineWidth;
    corners.clear();
    batches.clear();
}

std::vector<uint32_t>& DrawList::IndicesOf(const Material& material) {
    for (Batch& batch : batches)
        if (batch.material == &material || batch.material->LooksLike(material)) return batch.indices;
    // The batch keeps the material's address and not a copy, so the material must live for as long
    // as the batch is used.
    return batches.emplace_back(&material).indices;
}

// Works out where the vertices are and which triangles face the eye; false when the mesh cannot be seen.
bool DrawList::Place(const PlacedMesh& placed) {
    const Mesh& mesh = placed.mesh;
    const glm::mat3 axes(placed.transform);
    const float scale = std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
    // The sphere about the middle of the box, sized by the longest axis so that uneven scaling
    // cannot make it too small. A diagonal of 2 at scale 3 gives a radius of 3, or 4.8 with a
    // skin.
    const float radius = glm::distance(mesh.min, mesh.max) / 2 * scale * (placed.skin.empty() ? 1 : SwingMargin);
    if (radius == 0 || !view.Sees(placed.transform * Vec4((mesh.min + mesh.max) / 2.0f, 1), radius)) return false;

    bones.clear();
    // With the transform folded into each bone, Bend goes straight to world space. The bones stay
    // in place for the callbacks of AddFaces, which bend normals and outlines with them.
    for (const Mat4& bone : placed.skin) bones.push_back(placed.transform * bone);
    if (bones.empty()) bones.push_back(placed.transform);

    positions.clear();
    const float blend = placed.blendWeight / 100;
    for (const Vertex& vertex : mesh.vertices)
        positions.push_back(Bend(bones, vertex, vertex.position + vertex.blend * blend, 1));

    isFront.clear();
    // A mirroring transform reverses the winding of the triangles, which would swap front and back
    // without this sign.
    const float mirror = glm::determinant(axes) < 0 ? -1 : 1;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vec3 a = positions[mesh.indices[i]];
        const Vec3 normal = glm::cross(positions[mesh.indices[i + 1]] - a, positions[mesh.indices[i + 2]] - a);
        // One entry for each triangle, in index order. A triangle seen edge-on or without area
        // gives 0 and counts as a back face.
        isFront.push_back(mirror * glm::dot(normal, view.eye - a) > 0);
    }
    return true;
}

// Adds the placed triangles of one side, with only the corners that they use. A back face is drawn only as a hull.
template <class MakeCorner>
void DrawList::AddFaces(const Mesh& mesh, bool areFront, std::vector<uint32_t>& indices, MakeCorner makeCorner) {
    // Starts afresh on each call, because the same vertex needs different corners for the surface
    // and for its hull.
    cornerOfVertex.assign(mesh.vertices.size(), NoCorner);
    for (size_t triangle = 0; triangle < isFront.size(); ++triangle) {
        const std::span<const uint32_t> three(&mesh.indices[triangle * 3], 3);
        if (bool(isFront[triangle]) != areFront) continue;
        // Without an outline direction the hull would have no width. The first vertex decides for
        // the whole triangle.
        if (!areFront && mesh.vertices[three[0]].outline == Vec3(0)) continue;
        for (const uint32_t index : three) {
            if (cornerOfVertex[index] == NoCorner) {
                // Counted from the start of the whole list, because all batches index the same
                // array of corners.
                cornerOfVertex[index] = corners.size();
                corners.push_back(makeCorner(mesh.vertices[index], positions[index]));
            }
            indices.push_back(cornerOfVertex[index]);
        }
    }
}

bool DrawList::AddMesh(const PlacedMesh& placed, const Material& material, bool hasOutline) {
    if (!Place(placed)) return false;
    std::vector<uint32_t>& indices = IndicesOf(material);
    const List<std::string>& carried = material.GetShader().cornerValues;
    // When the shader names corner values, up to four of the material's values travel with each
    // corner: three in place of the normal and the fourth in place of the glow.
    Vec4 values(0);
    for (size_t i = 0; i < std::min<size_t>(carried.size(), 4); ++i) values[int(i)] = material.Get(carried[i]);
    AddFaces(placed.mesh, true, indices, [&](const Vertex& vertex, Vec3 position) {
        const auto [red, green, blue] = vertex.color;
        if (!carried.empty())
            return Corner{position, Vec3(values), values.w, Vec2(vertex.position), {red, green, blue, 255}};
        return Corner{position,
                      Unit(Bend(bones, vertex, vertex.normal, 0)),
                      vertex.glow / 255.0f,
                      Vec2(vertex.position),
                      {red, green, blue, 255}};
    });
    if (!hasOutline || !material.HasOutline()) return true;

    // The height of the view at distance 1 times the outline's share of it. Multiplied by a
    // vertex's depth below, it keeps the line equally thick on the screen near and far: 0.0024 of
    // a picture 1000 pixels high is 2.4 pixels.
    const float widthAtOne = outlineWidth * 2 * view.HalfExtent().y;
    const Vec3 forward = view.Forward();
    AddFaces(placed.mesh, false, indices, [&](const Vertex& vertex, Vec3 position) {
        const float width = widthAtOne * glm::dot(position - view.eye, forward) * glm::length(vertex.outline);
        const auto shade = [&](int channel) { return uint8_t(vertex.color[channel] * OutlineShade); };
        // Back faces pushed outwards lie behind the surface and show only past its edge, as a
        // line. The blue lift cannot overflow: 255 * 0.2 + 12 is 63.
        return Corner{position + Unit(Bend(bones, vertex, vertex.outline, 0)) * width,
                      -forward,
                      1,
                      Vec2(0),
                      {shade(0), shade(1), uint8_t(shade(2) + OutlineBlueLift), 255}};
    });
    return true;
}

void DrawList::AddShell(const PlacedMesh& placed, const Tint& tint, float swell) {
    if (!Place(placed)) return;
    static const Vec2 uv = Sprite::Named("solid").Uv({0.5f, 0.5f});
    AddFaces(placed.mesh, true, IndicesOf(SpriteMaterial()), [&](const Vertex& vertex, Vec3 position) {
        const Vec3 toEye = Unit(view.eye - position);
        const float edge = 1 - std::abs(glm::dot(Unit(Bend(bones, vertex, vertex.normal, 0)), toEye));
        Tint lit = tint;
        // Seen face on, edge is 0 and 0.3 of the alpha is left; at the rim the factor reaches 1.3,
        // and Bytes clamps whatever goes above 1.
        lit.color.a *= ShellFacingOpacity + edge;
        // Pushed outwards and towards the eye, so that the shell lies in front of the surface that
        // it covers.
        return SpriteCorner(position + (Unit(Bend(bones, vertex, vertex.outline, 0)) + toEye) * swell, uv, lit);
    });
}

void DrawList::AddSilhouette(const PlacedMesh& placed, const Material& material) {
    if (!Place(placed)) return;
    AddFaces(placed.mesh, true, IndicesOf(material), [&](const Vertex& vertex, Vec3 position) {
        // Moving along the line of sight changes the depth but not the place on the screen.
        const Vec3 nearer = position + Unit(view.eye - position) * SilhouetteClearance;
        return Corner{nearer, Bend(bones, vertex, vertex.normal, 0), 1, Vec2(0), Bytes({})};
    });
}

void DrawList::AddQuad(const Material& material, Sprite sprite, Vec3 center, Vec3 right, Vec3 up, const Tint& tint) {
    // The arguments right and up reach from the centre to the edges, so the quad is twice as wide
    // and high. Corners run from the top left, where the sprite's v is 0, to the top right, bottom
    // right and bottom left.
    const uint32_t first = corners.size();
    for (const Vec2 at : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
        corners.push_back(SpriteCorner(center + right * (at.x * 2 - 1) + up * (1 - at.y * 2), sprite.Uv(at), tint));
    std::vector<uint32_t>& indices = IndicesOf(material);
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void DrawList::AddSprite(Sprite sprite, Vec3 center, Vec3 right, Vec3 up, const Tint& tint) {
    // The half diagonal is the radius that holds the quad: half sizes 3 and 4 at right angles give
    // 5.
    if (view.Sees(center, glm::length(right + up))) AddQuad(SpriteMaterial(), sprite, center, right, up, tint);
}

void DrawList::AddRibbon(Sprite sprite, std::span<const Rung> rungs) {
    std::vector<uint32_t>& indices = IndicesOf(SpriteMaterial());
    for (size_t i = 0; i < rungs.size(); ++i) {
        const uint32_t left = corners.size();
        corners.push_back(SpriteCorner(rungs[i].left, sprite.Uv({0.5f, 0}), rungs[i].tint));
        corners.push_back(SpriteCorner(rungs[i].right, sprite.Uv({0.5f, 1}), rungs[i].tint));
        // Joins this rung to the one before: with corners 0 and 1, then 2 and 3, left is 2 and the
        // triangles are 0 1 2 and 1 3 2. A single rung draws nothing.
        if (i > 0) indices.insert(indices.end(), {left - 2, left - 1, left, left - 1, left + 1, left});
    }
}

DrawList::Rung DrawList::FacingRung(Vec3 point, Vec3 direction, float width, const Tint& tint) const {
    // At right angles to both the path and the line to the eye, so the ribbon turns its flat side
    // to the viewer. Where the path points straight at the eye, the product is zero and so is the
    // width.
    const Vec3 across = Unit(glm::cross(direction, view.eye - point)) * (width / 2);
    return {point + across, point - across, tint};
}

void DrawList::AddShadow(Vec3 position, float radius) {
    static const Material& material = Material::Named("shadow");
    static const Sprite blot = Sprite::Named("blot");
    // At 8 above the floor this is 1 / (1 + 1) = 0.5, which halves both the size and the opacity
    // of the shadow.
    const float nearness = 1 / (1 + std::abs(position.y - view.floorHeight) / ShadowFadeHeight);
    const Vec3 center(position.x, view.floorHeight + ShadowLift, position.z);
    if (!view.Sees(center, radius)) return;
    const float size = radius * nearness;
    AddQuad(material, blot, center, {size, 0, 0}, {0, 0, size}, {ShadowColor.WithAlpha(ShadowOpacity * nearness)});
}

void DrawList::AddSky(const Material& material) {
    std::vector<uint32_t>& indices = IndicesOf(material);
    // One triangle that reaches past the screen covers all of it, from -1 to 1 each way. Positions
    // are screen coordinates here, and the normal slot carries the direction in which the eye
    // looks through that corner.
    for (const Vec2 at : {Vec2(-1, -1), Vec2(3, -1), Vec2(-1, 3)}) {
        indices.push_back(corners.size());
        corners.push_back({Vec3(at, 0), view.rotation * Vec3(at * view.HalfExtent(), 1), 0, at, {}});
    }
}

int DrawList::TriangleCount() const {
    size_t count = 0;
    // Outline hulls and the sky count too.
    for (const Batch& batch : batches) count += batch.indices.size() / 3;
    return int(count);
}

/*
 * Turns a bare surface into finished mesh in steps that rely on their order. Paint makes the
 * vertices and marks their bones as Unbound, splitting a point where colour or normal differs.
 * Press lays flat decals on a mesh that is already painted and takes position, normal and bones
 * from it. Bind then fills in the vertices still marked Unbound and leaves the others alone.
 */
#include "engine/model/Finish.h"

#include <map>

#include "engine/model/Skeleton.h"

namespace Finish {
namespace {

constexpr float RoundCrease = 65;  // degrees; keeps six sides smooth and a lid's edge hard
constexpr float AngularCrease = 20;
constexpr float NoCrease = 180;         // every face that meets at a point shares one normal there
constexpr float HairRoundness = 0.55f;  // locks are lit mostly as the head under them is, not each as a lump
constexpr float LiningGap = 0.012f;
constexpr float DecalLift = 0.014f;
constexpr float JointSoftness = 0.3f;  // the share of a bone's length over which the next one takes over

uint8_t ToByte(float share) {
    return static_cast<uint8_t>(RoundToInt(Clamp01(share) * 255));
}

void SetPaint(Vertex& vertex, const Vec4& paint) {
    vertex.color = {ToByte(paint.r), ToByte(paint.g), ToByte(paint.b)};
    vertex.glow = ToByte(paint.a);
}

// The faces that meet at each point, weighted by their angle there, so that the way a quad is cut does not show.
class Corners {
public:
    explicit Corners(const Surface& surface) : meeting(surface.points.size()) {
        for (const Surface::Face& face : surface.faces)
            for (int i = 0; i < 3; ++i) {
                const auto point = [&](int k) { return surface.points[face.corners[(i + k) % 3]].position; };
                // A square cut in two gives the corners on the cut 45 + 45 degrees and the other
                // two 90, so each corner counts the square equally.
                const float angle = AngleBetween(point(1) - point(0), point(2) - point(0));
                meeting[face.corners[i]].push_back({glm::normalize(surface.Normal(face)), angle});
            }
    }

    // The mean normal at a point of the faces that are within `crease` degrees of `facing`.
    Vec3 Normal(int point, const Vec3& facing, float crease) const {
        // The small slack lets faces that lie exactly at the crease angle, or in one plane, agree
        // in spite of rounding.
        const float leastAgreement = std::cos(glm::radians(crease)) - 1e-3f;
        Vec3 sum(0);
        for (const auto& [normal, weight] : meeting[point])
            if (glm::dot(normal, facing) >= leastAgreement) sum += normal * weight;
        // Normals that cancel out, as on two sides of a thin sheet, leave no direction to
        // normalize, so the face's own is used.
        return IsZero(sum) ? facing : glm::normalize(sum);
    }

private:
    std::vector<std::vector<std::pair<Vec3, float>>> meeting;
};

void AddLining(Mesh& mesh, const Vec4& paint) {
    // Works on a full copy, since the lining is appended to the very mesh it is made from.
    Mesh lining = mesh;
    for (Vertex& vertex : lining.vertices) {
        vertex.position -= Normalized(vertex.outline) * LiningGap;
        vertex.normal = -vertex.normal;
        vertex.outline = Vec3(0);
        SetPaint(vertex, paint);
    }
    // Reversing the whole list turns each a, b, c into c, b, a, so the triangles face inwards like
    // the flipped normals.
    std::ranges::reverse(lining.indices);
    mesh.Append(lining);
}

// The foremost point of a mesh that lies before or behind `position`.
std::optional<Vertex> Foremost(const Mesh& mesh, const Vec3& position) {
    constexpr float Tolerance = -1e-4f;
    // Twice the signed area of a triangle as seen along Z; positive when it faces +Z.
    const auto area = [](Vec3 a, Vec3 b, Vec3 c) { return glm::cross(b - a, c - a).z; };
    std::optional<Vertex> best;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        const float whole = area(a.position, b.position, c.position);
        // Skips triangles that face away or are seen edge on, which also keeps the division by
        // `whole` from meeting zero.
        if (whole <= 0) continue;
        const Vec3 shares = Vec3(area(position, b.position, c.position), area(a.position, position, c.position),
                                 area(a.position, b.position, position)) /
                            whole;
        // The three shares add up to 1, and a negative one means the point is outside. The
        // tolerance keeps a point on an edge from being missed by both neighbours through
        // rounding.
        if (std::min({shares.x, shares.y, shares.z}) < Tolerance) continue;
        // Position and normal are blended from the three corners below; bones and their weight are
        // simply those of corner a.
        Vertex hit = a;
        hit.position = glm::mat3(a.position, b.position, c.position) * shares;
        hit.normal = Normalized(glm::mat3(a.normal, b.normal, c.normal) * shares);
        if (!best || hit.position.z > best->position.z) best = hit;
    }
    return best;
}

}  // namespace

Mesh Paint(const Surface& surface, const Part& part, const Palette& palette) {
    List<Vec4> bands;
    for (const Data& color : part.color.AsList()) bands.push_back(palette.Paint(color));
    if (bands.empty()) part.color.Expected("a colour");
    const std::optional<Vec4> fade = part.fade.IsNull() ? std::nullopt : std::optional(palette.Paint(part.fade));
    const bool isAngular = part.box || !part.extrude.empty();
    // An explicit `smooth` wins. Otherwise a box or an extrusion gets 20 degrees, a lock 180 and
    // the rest 65, so the 60-degree turns round a six-sided tube look smooth.
    const float crease = part.smooth.value_or(isAngular ? AngularCrease : part.lock.empty() ? RoundCrease : NoCrease);
    const Corners corners(surface);

    Mesh mesh;
    std::multimap<int, uint32_t> verticesOfPoint;
    // Shares a vertex between faces only where point, colour, glow and normal all agree, so hard
    // edges and colour borders get vertices of their own. Position and blend come from the point
    // and need no comparing.
    const auto indexOf = [&](int point, const Vertex& vertex) {
        for (auto [made, end] = verticesOfPoint.equal_range(point); made != end; ++made) {
            const Vertex& other = mesh.vertices[made->second];
            if (other.color == vertex.color && other.glow == vertex.glow && IsZero(other.normal - vertex.normal))
                return made->second;
        }
        mesh.vertices.push_back(vertex);
        return verticesOfPoint.emplace(point, mesh.vertices.size() - 1)->second;
    };

    for (const Surface::Face& face : surface.faces) {
        const Vec3 facing = glm::normalize(surface.Normal(face));
        // Bands past the last colour keep that colour: with two colours, band 3 takes the second.
        const Vec4 paint = bands[std::min(face.band, bands.Count() - 1)];
        for (const int corner : face.corners) {
            const Surface::Point& point = surface.points[corner];
            Vertex vertex{.position = point.position + point.shift,
                          .normal = corners.Normal(corner, facing, crease),
                          .outline = part.IsFlat() ? Vec3(0) : corners.Normal(corner, facing, NoCrease),
                          .blend = point.blend,
                          .bones = {Unbound, Unbound}};
            if (!part.lock.empty())
                vertex.normal = Normalized(glm::mix(vertex.normal, Normalized(point.position), HairRoundness));
            // With `fadeFrom` 0.5, a point at 0.75 along is half faded, and anything up to 0.5 is
            // not faded at all.
            const float faded = Clamp01((point.along - part.fadeFrom) / (1 - part.fadeFrom));
            SetPaint(vertex, fade ? glm::mix(paint, *fade, faded) : paint);
            mesh.indices.push_back(indexOf(corner, vertex));
        }
    }
    if (!part.lining.IsNull()) AddLining(mesh, palette.Paint(part.lining));
    return mesh;
}

void Press(Mesh& decals, const Mesh& target, Where where) {
    const auto pressed = [&](const Vec3& position) {
        std::optional<Vertex> hit = Foremost(target, position);
        if (!hit) throw AssetError(where, "a decal reaches beyond the part that it is on");
        // The decal's own z is added to the lift along the surface's normal, so layers drawn at
        // different heights stay apart.
        hit->position += hit->normal * (DecalLift + position.z);
        return *hit;
    };
    for (Vertex& vertex : decals.vertices) {
        // Both ends of the blend shape are pressed separately, and the new blend is the way
        // between the two hits. Pressing only the start would let the decal leave the surface as
        // it blends.
        const Vertex start = pressed(vertex.position), end = pressed(vertex.position + vertex.blend);
        vertex.position = start.position;
        vertex.blend = end.position - start.position;
        vertex.normal = end.normal;
        vertex.bones = start.bones;
        vertex.secondWeight = start.secondWeight;
    }
}

void Bind(Mesh& mesh, const Skeleton& skeleton, const List<int>& chain) {
    for (Vertex& vertex : mesh.vertices) {
        // Vertices bound further down the tree keep their bones, so the innermost binding wins.
        if (vertex.bones[0] != Unbound) continue;
        // Needs at least one bone in the chain, and indices below 255, which is the Unbound mark.
        vertex.bones.fill(static_cast<uint8_t>(chain[0]));
        for (int link = 1; link < chain.Count(); ++link) {
            const Vec3 joint = skeleton.bones[chain[link]].joint, along = joint - skeleton.bones[chain[link - 1]].joint;
            // How far the vertex is past this joint, as a share of the previous bone's length. At
            // 0 the two bones share evenly; at 0.15 smoothstep gives 0.84, stored as 215.
            const float past = glm::dot(vertex.position - joint, along) / LengthSquared(along);
            // Written as a negation so that NaN, which two joints in the same place produce, also
            // ends the walk.
            if (!(past > -JointSoftness)) break;
            vertex.bones = {static_cast<uint8_t>(chain[link - 1]), static_cast<uint8_t>(chain[link])};
            vertex.secondWeight = ToByte(glm::smoothstep(-JointSoftness, JointSoftness, past));
        }
        // A vertex wholly on the second bone is stored as one bone twice, and the next line then
        // clears its weight.
        if (vertex.secondWeight == 255) vertex.bones[0] = vertex.bones[1];
        if (vertex.bones[0] == vertex.bones[1]) vertex.secondWeight = 0;
    }
}

}  // namespace Finish

/*
 * Builds a model by walking its parts as a tree. Build makes a part's own shape, gathers its
 * children and the entry it uses, presses decals on the result, then places, repeats, binds and
 * mirrors the whole, each step working on what came before. Palette, style and depth go down by
 * value, so a part cannot change what its siblings see, while meshes come back up. Named keeps the
 * finished models in one table.
 */
#include "engine/model/Model.h"

#include <map>

#include "engine/assets/Assets.h"
#include "engine/model/Finish.h"
#include "engine/model/Skeleton.h"

namespace {

constexpr int MaxNesting = 32;

// What a part takes from the groups round it.
struct Surroundings {
    Palette palette;
    PartStyle style;
    const Skeleton* skeleton = nullptr;
    int nesting = 0;
};

Mesh Build(const Data& data, Surroundings around, bool isUsed = false);

Part AtWeight(const Part& part, const Data& changes) {
    return changes.IsNull() ? part : part.With(changes);
}

// The part's own shape, with the blend shape that leads from the points of `start` to those of `end`.
Mesh ShapeOf(const Part& part, const Part& start, const Part& end, const Palette& palette) {
    std::optional<Surface> surface = part.MakeSurface();
    if (!surface) return {};
    if (part.blend0.IsNull() && part.blend100.IsNull()) return Finish::Paint(*surface, part, palette);

    const std::vector<Surface::Point> from = start.MakeSurface()->points, to = end.MakeSurface()->points;
    // Points are paired by index, so both ends must keep the part's sides, steps and other counts.
    if (from.size() != surface->points.size() || to.size() != from.size())
        throw AssetError(part.where, "both ends of a blend shape need as many points as the part");
    for (size_t i = 0; i < from.size(); ++i) {
        // Normals are still worked out from the part's own points; the shift only moves the
        // painted vertex. A point at 1 with ends at 0 and 3 gets shift -1 and blend 3.
        surface->points[i].shift = from[i].position - surface->points[i].position;
        surface->points[i].blend = to[i].position - from[i].position;
    }
    return Finish::Paint(*surface, part, palette);
}

Mesh GroupOf(const List<Data>& parts, const Surroundings& around) {
    Mesh mesh;
    for (const Data& part : parts) mesh.Append(Build(part, around));
    return mesh;
}

const Data& UsedEntry(const Data& name) {
    // A name found in both catalogs means the part, not the model.
    const Data* part = Assets::Catalog("parts").Find(name.AsText());
    return part ? *part : Assets::Catalog("models").Get(name.AsText(), name.where);
}

Mesh Placed(const Mesh& mesh, const Part& part, const Part& start, const Part& end) {
    const Mat4 from = start.Placement(), to = end.Placement();
    Mesh placed;
    // Append sets normals and winding by the part's own placement. The loop then replaces position
    // and blend, matching vertices by index, which holds because `placed` started empty.
    placed.Append(mesh, part.Placement());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vertex& original = mesh.vertices[i];
        Vertex& vertex = placed.vertices[i];
        vertex.position = Vec3(from * Vec4(original.position, 1));
        // Each end goes through its own placement, so a blend shape can move, turn or scale a
        // whole group as well as bend a shape.
        vertex.blend = Vec3(to * Vec4(original.position + original.blend, 1)) - vertex.position;
        vertex.outline *= part.outline;
        // The brighter glow wins, so a group can light up its parts but not dim them.
        vertex.glow = std::max(vertex.glow, static_cast<uint8_t>(Clamp01(part.glow) * 255));
    }
    return placed;
}

Mesh Repeated(const Mesh& mesh, int count, const Mat4& step) {
    Mesh all;
    Mat4 placement(1);
    // The first copy stays in place and each later one is a step further: a step of 1 along x with
    // count 3 gives 0, 1 and 2. A count of 0 gives an empty mesh.
    for (int copy = 0; copy < count; ++copy, placement = step * placement) all.Append(mesh, placement);
    return all;
}

Mat4 TurnBetweenCopies(const Part& part) {
    Vec3 axis(0);
    axis[static_cast<int>(part.aroundAxis)] = 1;
    return glm::mat4_cast(AroundAxis(axis, 360.0f / static_cast<float>(part.around)));
}

void BindToBones(Mesh& mesh, const Part& part, const Skeleton* skeleton) {
    // `on` is preferred to `bone`, and also moves the mesh from the origin to the first bone's
    // joint.
    const Data& names = part.on.IsNull() ? part.bone : part.on;
    if (names.IsNull()) return;
    if (!skeleton) names.Fail("a model needs a skeleton to have bones");
    List<int> chain;
    for (const Data& name : names.AsList()) chain.push_back(skeleton->Get(name));
    if (!part.on.IsNull())
        for (Vertex& vertex : mesh.vertices) vertex.position += skeleton->bones[chain[0]].joint;
    Finish::Bind(mesh, *skeleton, chain);
}

void AddMirrorImage(Mesh& mesh, const Skeleton* skeleton) {
    Mesh image = mesh;
    for (Vertex& vertex : image.vertices)
        for (uint8_t& bone : vertex.bones)
            if (bone != Finish::Unbound) bone = static_cast<uint8_t>(skeleton->bones[bone].twin);
    mesh.Append(image, Compose(Vec3(0), NoRotation, {-1, 1, 1}));
}

Mesh Build(const Data& data, Surroundings around, bool isUsed) {
    // `around` is this call's own copy, so the count is of depth, not of parts in total.
    if (++around.nesting > MaxNesting) data.Fail("this model uses itself");
    const Part part = Part::From(data, around.style);
    // Tests the level handed down; the part's own `level` only counts for what is inside it.
    if (around.style.level < part.since || around.style.level > part.until) return {};
    // A used entry only fills in colours that its user did not name, while a part written in place
    // replaces them.
    isUsed ? around.palette.Complete(part.palette) : around.palette.Override(part.palette);
    const Part start = AtWeight(part, part.blend0), end = AtWeight(part, part.blend100);

    Mesh mesh = ShapeOf(part, start, end, around.palette);
    around.style = part;
    mesh.Append(GroupOf(part.parts, around));
    // A used model looks the same wherever it is used, but for its palette and level. So do decals.
    around.style = {.level = part.level};
    if (!part.use.IsNull()) mesh.Append(Build(UsedEntry(part.use), around, true));
    // Decals are pressed before any is appended, so they land on the shape, parts and used entry
    // but not on each other.
    Mesh decals = GroupOf(part.decals, around);
    Finish::Press(decals, mesh, part.where);
    mesh.Append(decals);

    mesh = Repeated(Placed(mesh, part, start, end), part.copies, part.step.Matrix());
    if (part.around > 1) mesh = Repeated(mesh, part.around, TurnBetweenCopies(part));
    // Binding comes after the copies are placed, since it shares weights by final position, and
    // before mirroring, which swaps bones for their twins.
    BindToBones(mesh, part, around.skeleton);
    if (part.mirror) AddMirrorImage(mesh, around.skeleton);
    return mesh;
}

std::map<std::string, Model, std::less<>>& Built() {
    static std::map<std::string, Model, std::less<>> models;
    return models;
}

}  // namespace

const Model& Model::Named(std::string_view name, Where askedAt) {
    std::map<std::string, Model, std::less<>>& cache = Built();
    if (const auto found = cache.find(name); found != cache.end()) return found->second;
    // The model is built before it is stored, so a failed build leaves no entry. A map's entries
    // do not move, so references handed out earlier stay good.
    return cache.emplace(name, FromData(Assets::Catalog("models").Get(name, askedAt))).first->second;
}

bool Model::IsBuilt(std::string_view name) {
    return Built().contains(name);
}

Model Model::FromData(const Data& entry) {
    const Part whole = Part::From(entry, {});
    Model model{Build(entry, {.skeleton = whole.skeleton}), whole.skeleton, whole.blendWeight};
    for (Vertex& vertex : model.mesh.vertices)
        if (vertex.bones[0] == Finish::Unbound) vertex.bones = {0, 0};
    model.mesh.Measure();
    return model;
}

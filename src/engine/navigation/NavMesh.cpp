/*
 * Turns blocks into Detour tiles and keeps them up to date piecemeal. Bake sorts the blocks, as
 * boxes, into the tiles that they can affect and skips a tile whose boxes are as before. A changed
 * tile goes through Voxelise, which makes its polygons, and then Publish, which swaps them into
 * the Detour mesh together with the links that start there. SetLinks goes straight to Publish with
 * the polygons kept from the last bake. For these comparisons each tile remembers the boxes and
 * link ends that it was made from.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

constexpr float cellSize = 0.5f;
constexpr float cellHeight = 0.05f;
constexpr int tileCells = 64;
// 64 cells of 0.5 make a tile 32 units wide.
constexpr float tileSize = tileCells * cellSize;
constexpr int maxTiles = 1024;
constexpr int maxTilePolygons = 2048;
constexpr float maxSlope = 45.0f;
constexpr int minRegionCells = 4;
constexpr int mergeRegionCells = 400;
constexpr float maxEdgeError = 1.3f;
constexpr int maxEdgeCells = 32;
constexpr float linkRadius = 2.0f;
constexpr unsigned short walkFlag = 1;

// Corner i of a box is on the far side of X, Y and Z as bits 0, 1 and 2 of i say.
constexpr int boxTriangles[] = {2, 6, 7, 2, 7, 3, 0, 1, 5, 0, 5, 4, 0, 2, 3, 0, 3, 1,
                                4, 5, 7, 4, 7, 6, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
constexpr int boxTriangleCount = 12;

struct Box {
    std::array<Vec3, 8> corners;
    int area;

    bool operator==(const Box&) const = default;
};

void Require(bool isDone) {
    if (!isDone) throw std::runtime_error("the navigation mesh could not be baked");
}

int TileOf(float coordinate) {
    // Rounds down, not towards zero: -1 lies in tile -1, while a plain cast would put it in tile 0
    // with +1.
    return int(std::floor(coordinate / tileSize));
}
int RadiusCells(const NavMesh::AgentSize& size) {
    return int(std::ceil(size.radius / cellSize));
}
// Cells baked beyond a tile's edge, so that erosion and regions at the edge see what stands next
// door. A radius of 1 gives 2 + 3 = 5 cells, or 2.5 units.
int BorderCells(const NavMesh::AgentSize& size) {
    return RadiusCells(size) + 3;
}

// Recast keeps area 0 for what cannot be walked on.
unsigned char RecastArea(int area) {
    // Areas 0 to 7 become 1 to 8, and others are clamped first. Voxelise takes the 1 off again.
    return std::clamp(area, 0, NavMesh::areaCount - 1) + 1;
}

Box BoxAround(const NavMesh::Block& block) {
    // A side that lies on a cell's edge must not claim the next cell as well.
    const Vec3 halfSize = glm::max(block.shape.HalfSize() - Vec3(0.01f, 0.0f, 0.01f), 0.0f);
    Box box{.area = block.area};
    for (int i = 0; i < 8; ++i) {
        const Vec3 side(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        box.corners[i] = block.shape.centre + block.shape.rotation * (side * halfSize);
    }
    return box;
}

void Rasterise(rcContext& context, const Box& box, int climbCells, rcHeightfield& field) {
    std::array<unsigned char, boxTriangleCount> areas;
    areas.fill(RecastArea(box.area));
    const float* corners = &box.corners[0].x;
    // Faces that are too steep or look down lose their area here but are still rasterised, so they
    // block without being walkable.
    rcClearUnwalkableTriangles(&context, maxSlope, corners, 8, boxTriangles, boxTriangleCount, areas.data());
    Require(
        rcRasterizeTriangles(&context, corners, 8, boxTriangles, areas.data(), boxTriangleCount, field, climbCells));
}

// Only a box's faces are rasterised, so the floor inside a tall one would be left as an island.
void FillInside(rcContext& context, const Box& box, float climb, rcCompactHeightfield& field) {
    const Vec3 outline[] = {box.corners[0], box.corners[1], box.corners[5], box.corners[4]};
    // Lowering the range by the climb spares the box's own top. With a climb of 0.6, a box from 0
    // to 3 clears floors from -0.6 to 2.4: the ground inside goes and the top at 3 stays.
    const float bottom = box.corners[0].y - climb, top = box.corners[2].y - climb;
    rcMarkConvexPolyArea(&context, &outline[0].x, 4, bottom, top, RC_NULL_AREA, field);
}

}  // namespace

// The polygons are null where nothing can be walked on. They are kept after publishing, so that a
// change of links needs no new voxels.
struct NavMesh::Tile {
    std::vector<Box> boxes;
    std::vector<Vec3> linkEnds;
    std::unique_ptr<rcPolyMesh> polygons;
};

NavMesh::NavMesh(AgentSize size) : size(size), mesh(std::make_unique<dtNavMesh>()) {
    // The origin must stay at zero, because TileOf counts tiles from there.
    const dtNavMeshParams params{{0.0f, 0.0f, 0.0f}, tileSize, tileSize, maxTiles, maxTilePolygons};
    Require(dtStatusSucceed(mesh->init(&params)));
}

NavMesh::~NavMesh() = default;

void NavMesh::Bake(const std::vector<Block>& blocks) {
    std::map<Cell, std::vector<Box>> boxes;
    // Each existing tile gets an entry, empty at first, so that one which has lost all its blocks
    // is still visited below and taken off the mesh.
    for (const auto& [cell, tile] : tiles) boxes[cell];
    for (const Block& block : blocks) {
        // The border is added because a block next to a tile also shapes that tile's edge. With a
        // border of 2.5, a block that ends at x = 31 reaches 33.5 and so goes into tile 1 too.
        const Vec3 reach = block.shape.Extents() + BorderCells(size) * cellSize;
        const Vec3 low = block.shape.centre - reach, high = block.shape.centre + reach;
        for (int x = TileOf(low.x); x <= TileOf(high.x); ++x)
            for (int z = TileOf(low.z); z <= TileOf(high.z); ++z) boxes[{x, z}].push_back(BoxAround(block));
    }
    for (auto& [cell, tileBoxes] : boxes) {
        std::unique_ptr<Tile>& tile = tiles[cell];
        // The order of the blocks does not matter, only which boxes there are.
        if (tile && std::ranges::is_permutation(tile->boxes, tileBoxes)) continue;
        tile = std::make_unique<Tile>(std::move(tileBoxes));
        if (!tile->boxes.empty()) Voxelise(cell, *tile);
        // An emptied tile is published as well, since that removes its old Detour tile; only then
        // is its record dropped. The loop walks `boxes`, so erasing from `tiles` does not disturb
        // it.
        Publish(cell, *tile);
        if (tile->boxes.empty()) tiles.erase(cell);
    }
}

void NavMesh::SetLinks(std::vector<Link> newLinks) {
    links = std::move(newLinks);
    for (auto& [cell, tile] : tiles)
        if (tile->linkEnds != LinkEndsFrom(cell)) Publish(cell, *tile);
}

// A link belongs to the tile of its start alone, even if it ends in another. The ends are laid out
// flat, start then end, as Detour reads them, so Publish halves their count.
std::vector<Vec3> NavMesh::LinkEndsFrom(Cell cell) const {
    std::vector<Vec3> ends;
    for (const Link& link : links)
        if (Cell(TileOf(link.start.x), TileOf(link.start.z)) == cell) ends.insert(ends.end(), {link.start, link.end});
    return ends;
}

void NavMesh::Voxelise(Cell cell, Tile& tile) const {
    // Needs at least one box, which Bake checks before the call.
    float bottom = tile.boxes[0].corners[0].y, top = bottom;
    for (const Box& box : tile.boxes) {
        for (const Vec3& corner : box.corners) {
            bottom = std::min(bottom, corner.y);
            top = std::max(top, corner.y);
        }
    }
    const int border = BorderCells(size), width = tileCells + 2 * border;
    // Height rounds up and climb rounds down, so rounding never lets an agent through a gap too
    // low or up a step too high for it.
    const int heightCells = int(std::ceil(size.height / cellHeight)), climbCells = int(size.climb / cellHeight);
    // The bottom is floored to a whole unit, which is 20 height cells, so that neighbouring tiles
    // with different lowest boxes still share the same height steps.
    const Vec3 low(cell.first * tileSize - border * cellSize, std::floor(bottom),
                   cell.second * tileSize - border * cellSize);
    const Vec3 high(low.x + width * cellSize, top + size.height, low.z + width * cellSize);

    rcContext context(false);
    rcHeightfield field;
    Require(rcCreateHeightfield(&context, field, width, width, &low.x, &high.x, cellSize, cellHeight));
    for (const Box& box : tile.boxes) Rasterise(context, box, climbCells, field);
    // Must wait until all the boxes are in, as the low ceiling over one box may be another box.
    rcFilterWalkableLowHeightSpans(&context, heightCells, field);

    rcCompactHeightfield open;
    Require(rcBuildCompactHeightfield(&context, heightCells, climbCells, field, open));
    for (const Box& box : tile.boxes) FillInside(context, box, size.climb, open);
    // Comes after the filling, so that the agent's radius is also kept clear of the filled
    // insides.
    Require(rcErodeWalkableArea(&context, RadiusCells(size), open));
    Require(rcBuildDistanceField(&context, open));
    Require(rcBuildRegions(&context, open, border, minRegionCells, mergeRegionCells));

    rcContourSet contours;
    Require(rcBuildContours(&context, open, maxEdgeError, maxEdgeCells, contours));
    // Leaves the polygons null, and Publish then adds no tile.
    if (contours.nconts == 0) return;
    tile.polygons = std::make_unique<rcPolyMesh>();
    Require(rcBuildPolyMesh(&context, contours, DT_VERTS_PER_POLYGON, *tile.polygons));
    for (int i = 0; i < tile.polygons->npolys; ++i) {
        // Detour's default filter refuses a polygon with no flags, so without this no path would
        // be found.
        tile.polygons->flags[i] = walkFlag;
        --tile.polygons->areas[i];
    }
}

void NavMesh::Publish(Cell cell, Tile& tile) {
    // The old tile has to go first, because Detour refuses a second one at the same place.
    if (const dtTileRef old = mesh->getTileRefAt(cell.first, cell.second, 0)) mesh->removeTile(old, nullptr, nullptr);
    // Recorded before the early return, so that SetLinks does not publish a tile without polygons
    // again for the same links.
    tile.linkEnds = LinkEndsFrom(cell);
    if (!tile.polygons || tile.polygons->npolys == 0) return;

    const rcPolyMesh& polygons = *tile.polygons;
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.tileX = cell.first;
    params.tileY = cell.second;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.walkableHeight = size.height;
    params.walkableRadius = size.radius;
    params.walkableClimb = size.climb;
    params.cs = cellSize;
    params.ch = cellHeight;

    const size_t linkCount = tile.linkEnds.size() / 2;
    // These arrays must outlive dtCreateNavMeshData, which copies them into the tile's data. Links
    // get area 0 and so its cost.
    const std::vector<float> radii(linkCount, linkRadius);
    const std::vector<unsigned short> flags(linkCount, walkFlag);
    const std::vector<unsigned char> areas(linkCount, 0), directions(linkCount, DT_OFFMESH_CON_BIDIR);
    params.offMeshConVerts = linkCount > 0 ? &tile.linkEnds[0].x : nullptr;
    params.offMeshConRad = radii.data();
    params.offMeshConFlags = flags.data();
    params.offMeshConAreas = areas.data();
    params.offMeshConDir = directions.data();
    params.offMeshConCount = int(linkCount);

    unsigned char* data = nullptr;
    int dataSize = 0;
    Require(dtCreateNavMeshData(&params, &data, &dataSize));
    // On success Detour owns the data and frees it with the tile. On failure it is still ours, so
    // it is freed before Require throws.
    if (dtStatusFailed(mesh->addTile(data, dataSize, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data);
        Require(false);
    }
}

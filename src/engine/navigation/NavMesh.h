#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/physics/Shape.h"

class dtNavMesh;

// The walkable ground for one size of agent, baked by Recast in square tiles. A new bake redoes only the tiles whose
// blocks changed, and a change of links redoes none, so both are cheap in mid-fight and leave other paths valid.
class NavMesh {
public:
    static constexpr int areaCount = 8;

    struct AgentSize {
        float radius = 1.0f;
        float height = 3.5f;
        float climb = 0.6f;
    };
    // Something to walk on or around; it counts as the box around its shape.
    struct Block {
        Shape shape;
        int area = 0;
    };
    struct Link {
        Vec3 start;
        Vec3 end;
    };

    explicit NavMesh(AgentSize size);
    ~NavMesh();

    void Bake(const std::vector<Block>& blocks);
    void SetLinks(std::vector<Link> newLinks);
    dtNavMesh& Detour() { return *mesh; }
    const AgentSize& Size() const { return size; }

private:
    struct Tile;
    using Cell = std::pair<int, int>;

    void Voxelise(Cell cell, Tile& tile) const;
    void Publish(Cell cell, Tile& tile);
    std::vector<Vec3> LinkEndsFrom(Cell cell) const;

    AgentSize size;
    std::unique_ptr<dtNavMesh> mesh;
    std::map<Cell, std::unique_ptr<Tile>> tiles;
    std::vector<Link> links;
};

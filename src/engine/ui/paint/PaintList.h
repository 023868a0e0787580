#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/ui/Rect.h"

// A frame's widgets as triangles in pixels, gathered into as few draw calls as their order allows.
class PaintList {
public:
    static constexpr unsigned NoTexture = 0;

    struct Vertex {
        Vec2 position;
        Vec2 uv;
        uint32_t color;  // RGBA, premultiplied
    };

    PaintList();
    ~PaintList();
    PaintList(const PaintList&) = delete;
    PaintList& operator=(const PaintList&) = delete;

    // Adds a convex polygon. Every texture is white at uv (0, 0), so small plain shapes join any batch. A solid one
    // that covers the whole target, given as its size, drops everything that it hides.
    void Add(std::span<const Vertex> polygon, unsigned texture, const Rect& clip, Vec2 targetSize);
    bool HidesAll() const { return hidesAll; }
    // Draws everything into the bound framebuffer and empties the list.
    void Flush(Vec2 targetSize);

private:
    struct Batch {
        unsigned texture;
        Rect clip;
        bool isOpaque;
        uint32_t firstIndex, indexCount;
    };
    struct Program {
        unsigned id;
        int targetSize;
    };

    static Program Link(const char* fragmentSource);
    bool JoinsLastBatch(const Batch& wanted, float area) const;

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
    bool hidesAll = false;
    Program plain, textured;
    unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
};

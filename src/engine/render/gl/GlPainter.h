#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTextures.h"

struct Shader;

// Hands draw lists to GL, one draw for each batch, a few thousand triangles at a time.
class GlPainter {
public:
    GlPainter();
    ~GlPainter();
    GlPainter(const GlPainter&) = delete;
    GlPainter& operator=(const GlPainter&) = delete;

    // Clears the bound framebuffer and paints into it. `time` drives the shaders that move.
    void Paint(const DrawList& list, Color background, float time);

private:
    // A picture of a kept shader's batch as it was last drawn, and what it was drawn with.
    struct Kept {
        unsigned texture = 0, framebuffer = 0;
        glm::ivec2 size{0};
        int samples = 0;
        std::optional<Material> material;
        std::vector<Vec3> rays;
        bool isMade = false;
        std::unique_ptr<GlProgram> copier;
    };

    const GlProgram& ProgramFor(const Material& material);
    // Copies the batch from its picture when it looks as it did the frame before; false when it must be drawn.
    bool DrawKept(const DrawList& list, const DrawList::Batch& batch, const GlProgram& program, size_t first,
                  float time);
    // The triangles of the element buffer from index `first` on, with a flush after each few thousand.
    void DrawTriangles(size_t first, size_t count);

    unsigned vertexArray = 0;
    size_t unflushed = 0;  // indices drawn since the last flush
    unsigned buffers[2] = {};
    GlTextures textures;
    Kept kept;
    std::map<std::pair<const Shader*, List<std::string>>, GlProgram> programs;
};

#pragma once

#include <map>
#include <utility>

#include "base/Math.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTextures.h"

class DrawList;
struct Shader;

// Hands draw lists to GL, one draw for each batch.
class GlPainter {
public:
    GlPainter();
    ~GlPainter();
    GlPainter(const GlPainter&) = delete;
    GlPainter& operator=(const GlPainter&) = delete;

    // Clears the bound framebuffer and paints into it. `time` drives the shaders that move.
    void Paint(const DrawList& list, Color background, float time);

private:
    const GlProgram& ProgramFor(const Material& material);

    unsigned vertexArray = 0;
    unsigned buffers[2] = {};
    GlTextures textures;
    std::map<std::pair<const Shader*, List<std::string>>, GlProgram> programs;
};

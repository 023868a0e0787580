#pragma once

#include <string>

#include "base/List.h"

class GlTextures;
class Material;
struct View;

// A shader compiled with one material's features. Uniforms that start with "_" take the material's values; those that
// start with "u" describe the view.
class GlProgram {
public:
    // Throws with the compiler's message.
    explicit GlProgram(const Material& material);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use(const View& view, float time) const;
    void Apply(const Material& material, GlTextures& textures) const;

private:
    struct Uniform {
        std::string name;
        int location;
        unsigned type;
    };

    unsigned program = 0;
    List<Uniform> materialUniforms;
};

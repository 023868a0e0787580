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
    // Throws with the compiler's message. `feature` is defined besides the material's own.
    explicit GlProgram(const Material& material, const std::string& feature = {});
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use(const View& view, float time) const;
    void Apply(const Material& material, GlTextures& textures) const;
    // Samples a texture of the painter's own, such as a kept picture, with the uniform of that name.
    void UseTexture(const char* name, unsigned texture, int unit) const;

private:
    struct Uniform {
        std::string name;
        int location;
        unsigned type;
    };

    unsigned program = 0;
    List<Uniform> materialUniforms;
};

#pragma once

#include <map>
#include <string>

// The textures in use, by name: "sprites", "noise", "clouds", or a tiling picture assets/textures/<name>.svg.
class GlTextures {
public:
    GlTextures() = default;
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    // Loads it on first use.
    void Bind(const std::string& name);

private:
    std::map<std::string, unsigned> textures;
};

/*
 * Keeps GL textures by name and makes each one the first time it is bound. That first Bind draws
 * or loads the picture in memory, multiplies its colours by their alpha, uploads it and builds its
 * smaller levels; later calls only bind. Bind and the destructor both need the GL context to be
 * current.
 */
#include "engine/render/gl/GlTextures.h"

#include <GLES3/gl3.h>

#include <glm/gtc/noise.hpp>

#include "base/Random.h"
#include "engine/assets/Assets.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"

namespace {

constexpr int NoiseSize = 64;
constexpr int CloudSize = 128;
constexpr int SmallestMipLevel = 3;  // beyond it the cells of the sprite sheet would run together

// Shade gets coordinates from 0 up to (size - 1) / size, never 1, so a pattern with period 1 tiles
// without a doubled edge.
template <class Shade>
Bitmap Greys(int size, Shade shade) {
    Bitmap bitmap(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            std::fill_n(bitmap.At(x, y), 3, uint8_t(255 * Clamp01(shade(Vec2(x, y) / float(size)))));
            bitmap.At(x, y)[3] = 255;
        }
    return bitmap;
}

// The periods are whole numbers, so every octave repeats across the picture and the clouds tile.
// Weights fall from 0.5 to 0.0625 as the detail gets finer.
float CloudAt(Vec2 at) {
    float sum = 0.42f;
    for (const float period : {3.0f, 6.0f, 12.0f, 24.0f}) sum += glm::perlin(at * period, Vec2(period)) * 1.5f / period;
    return sum;
}

Bitmap MakeBitmap(const std::string& name) {
    RandomStream random;
    if (name == "noise") return Greys(NoiseSize, [&](Vec2) { return random.Fraction(); });
    if (name == "clouds") return Greys(CloudSize, CloudAt);
    if (name == "sprites") return Sprite::Sheet();
    return Bitmap::Load(Assets::PathOf("textures/" + name + ".svg"));
}

// Filtering and mip levels then weigh colours by their opacity. Colour 200 at alpha 128 becomes
// 100.
void Premultiply(Bitmap& bitmap) {
    for (size_t pixel = 0; pixel < bitmap.pixels.size(); pixel += Bitmap::Channels)
        for (int channel = 0; channel < 3; ++channel)
            bitmap.pixels[pixel + channel] = bitmap.pixels[pixel + channel] * bitmap.pixels[pixel + 3] / 255;
}

}  // namespace

GlTextures::~GlTextures() {
    for (const auto& [name, texture] : textures) glDeleteTextures(1, &texture);
}

void GlTextures::Bind(const std::string& name) {
    const auto [entry, isNew] = textures.try_emplace(name);
    if (isNew) glGenTextures(1, &entry->second);
    glBindTexture(GL_TEXTURE_2D, entry->second);
    if (!isNew) return;

    Bitmap bitmap = MakeBitmap(name);
    Premultiply(bitmap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    // Set before the mipmaps are generated, so none are made past this level: 128 pixels shrink to
    // 16 at the smallest.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, SmallestMipLevel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glGenerateMipmap(GL_TEXTURE_2D);
}

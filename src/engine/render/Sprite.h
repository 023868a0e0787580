#pragma once

#include <string_view>

#include "base/Math.h"

class Data;
struct Bitmap;

// One of the shapes in assets/textures/sprites, which share a texture so that all particles take a single draw.
struct Sprite {
    // Throws when there is no such file.
    static Sprite Named(std::string_view name);
    static Bitmap Sheet();

    // Where a point of the shape, from (0, 0) at its top left to (1, 1), lies on the sheet.
    Vec2 Uv(Vec2 at) const;

    int cell = 0;
};

void Read(const Data& data, Sprite& sprite);

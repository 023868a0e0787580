/*
 * Reads images into tightly packed RGBA bytes, writes them out as PNG, and pastes or shrinks them
 * in memory. Load and SavePng go through SDL surfaces that free themselves, even when an exception
 * is thrown. Paste and Halved work on the pixels alone, through At, which checks no bounds.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!loaded) throw std::runtime_error(fmt::format("{}: {}", file.string(), IMG_GetError()));
    Bitmap bitmap(loaded->w, loaded->h);
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    // Copied row by row, because a surface may pad its rows, while a Bitmap has no gaps between
    // them.
    for (int y = 0; y < bitmap.height; ++y)
        std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, bitmap.width * Channels,
                    bitmap.At(0, y));
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // The surface borrows the pixels without copying them. SDL takes a plain pointer, hence the
    // const_cast.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 32,
                                                             width * Channels, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), IMG_GetError()));
}

void Bitmap::Paste(const Bitmap& source, int left, int top) {
    for (int y = 0; y < source.height; ++y) std::copy_n(source.At(0, y), source.width * Channels, At(left, top + y));
}

Bitmap Bitmap::Halved() const {
    // An odd last column or row is dropped: 5 by 3 becomes 2 by 1.
    Bitmap half(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            // Colours count by their alpha, so that clear pixels leave no dark fringe.
            int sum[Channels] = {};
            for (int corner = 0; corner < 4; ++corner) {
                const uint8_t* pixel = At(2 * x + corner % 2, 2 * y + corner / 2);
                for (int channel = 0; channel < 3; ++channel) sum[channel] += pixel[channel] * pixel[3];
                sum[3] += pixel[3];
            }
            // One opaque corner of red 200 among three clear ones gives 200 * 255 / 255 = 200,
            // with alpha 255 / 4 = 63. Four clear corners divide 0 by 1.
            for (int channel = 0; channel < 3; ++channel) half.At(x, y)[channel] = sum[channel] / std::max(sum[3], 1);
            half.At(x, y)[3] = sum[3] / 4;
        }
    }
    return half;
}

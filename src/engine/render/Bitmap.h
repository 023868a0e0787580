#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// A block of RGBA pixels with straight alpha, top row first.
struct Bitmap {
    static constexpr int Channels = 4;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(size_t(width) * height * Channels) {}

    // Reads an SVG or PNG file at its own size. Throws when it cannot.
    static Bitmap Load(const std::filesystem::path& file);
    // Makes the file's folder if need be. Throws when it cannot.
    void SavePng(const std::filesystem::path& file) const;

    uint8_t* At(int x, int y) { return &pixels[(size_t(y) * width + x) * Channels]; }
    const uint8_t* At(int x, int y) const { return &pixels[(size_t(y) * width + x) * Channels]; }

    // Overwrites the pixels under `source`, which must fit.
    void Paste(const Bitmap& source, int left, int top);
    // Half as wide and high, each pixel the average of four.
    Bitmap Halved() const;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

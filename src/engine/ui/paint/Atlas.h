#pragma once

#include <vector>

#include "engine/ui/Rect.h"

struct Bitmap;

// Packs glyphs and pictures onto a few large textures, row by row.
class Atlas {
public:
    struct Region {
        unsigned texture = 0;
        Rect uv;
    };

    Atlas() = default;
    ~Atlas() { Clear(); }
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    // Takes premultiplied pixels.
    Region Add(const Bitmap& bitmap);

    // Nothing is removed one by one: when the sheets outgrow their budget, the owner starts afresh between two frames.
    bool IsOverBudget() const;
    void Clear();

private:
    struct Shelf {
        int top, height, used;
    };
    struct Sheet {
        unsigned texture;
        glm::ivec2 size;
        std::vector<Shelf> shelves;

        Shelf* FindRoom(glm::ivec2 needed);
    };

    Sheet& AddSheet(glm::ivec2 size);

    std::vector<Sheet> sheets;
};

#pragma once

#include <map>
#include <string>

#include "base/Math.h"
#include "engine/assets/Data.h"

// The named colours that a model's parts are painted with.
class Palette {
public:
    // `colors` is an object, the name of an entry of assets/palettes, or a list of both, of which the last counts most.
    void Override(const Data& colors);
    // Takes only the names that the palette still lacks.
    void Complete(const Data& colors);

    // Red, green, blue and glow of a colour such as "hair--" or "#4ff!".
    Vec4 Paint(const Data& color) const { return Paint(color, 0); }

private:
    Vec4 Paint(const Data& color, int depth) const;

    std::map<std::string, Data> entries;
};

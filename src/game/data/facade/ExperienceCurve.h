#pragma once

#include <cmath>

// The experience that completes a level: it rises steeply at first, and levels off towards its limit.
struct ExperienceCurve {
    int Required(int level) const {
        const double position = slope * static_cast<float>(level);
        return static_cast<int>(std::floor(std::tanh(position) * limit));
    }

    int limit;
    float slope;
};

/*
 * Maps the names of easings to plain functions from share to share.
 */
#include "engine/animation/Easing.h"

#include <cmath>
#include <utility>

#include "engine/assets/Data.h"

namespace {

// Passes the goal and comes back: 0 gives 0, 0.5 gives 1.0875 and 1 gives 1, so users must accept
// shares above 1.
float Overshoot(float share) {
    constexpr float Tension = 1.7f;
    const float left = share - 1;
    return 1 + left * left * ((Tension + 1) * left + Tension);
}

// The cosine is 0 at shares 0.2, 0.6 and 1, where the value touches 1; between them it falls back
// less each time, to 0.64 at 0.4 and 0.96 at 0.8.
float Bounce(float share) {
    constexpr float TwoAndAHalfHops = 7.853982f;
    return 1 - std::abs(std::cos(share * TwoAndAHalfHops)) * (1 - share) * (1 - share);
}

constexpr std::pair<std::string_view, Easing> Easings[] = {
    {"smooth", EaseSmoothly},
    {"linear", [](float share) { return share; }},
    {"in", [](float share) { return share * share; }},
    {"out", [](float share) { return share * (2 - share); }},
    {"snap", [](float share) { return 1 - std::pow(1 - share, 4.0f); }},
    {"back", Overshoot},
    {"bounce", Bounce},
    {"hold", [](float share) { return share < 1 ? 0.0f : 1.0f; }},
};

}  // namespace

Easing ReadEasing(const Data& name) {
    for (const auto& [known, easing] : Easings)
        if (known == name.AsText()) return easing;
    name.Expected("smooth, linear, in, out, snap, back, bounce or hold");
}

float EaseSmoothly(float share) {
    return share * share * (3 - 2 * share);
}

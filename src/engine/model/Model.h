#pragma once

#include <string_view>

#include "engine/assets/Data.h"
#include "engine/model/Mesh.h"

struct Skeleton;

// A mesh built from an entry of assets/models (see docs/models.md). Models are built on first use, never change and
// last as long as the process, so their addresses may serve as keys.
struct Model {
    // Throws, with the file and line, when the entry is missing or wrong.
    static const Model& Named(std::string_view name, Where askedAt = {});
    // Whether Named would find it built, for work that is spread over frames.
    static bool IsBuilt(std::string_view name);
    static Model FromData(const Data& entry);

    Mesh mesh;
    const Skeleton* skeleton = nullptr;  // none for a rigid model
    float blendWeight = 0;               // 0 to 100: the weight to draw it with until told otherwise
};

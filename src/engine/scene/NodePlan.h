#pragma once

#include <string>

#include "base/Math.h"
#include "engine/assets/Data.h"
#include "engine/scene/Layer.h"

struct ClassInfo;

struct ComponentPlan {
    const ClassInfo* info;
    Data fields;  // a map
    bool isEnabled = true;
};

// A node as data describes it, with its templates, styles and repeats worked out.
struct NodePlan {
    std::string name;
    std::string tag;
    Layer layer;
    Vec3 position{};
    Quat rotation = NoRotation;
    Vec3 scale{1};
    bool isHidden = false;
    List<ComponentPlan> components;
    List<NodePlan> children;
    std::string contentPath;  // where the children go that a user of the template adds
};

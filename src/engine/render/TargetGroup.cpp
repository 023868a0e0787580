/*
 * Keeps weighted nodes and finds the middle of them. Add removes a node's old entry first, so a
 * node is listed once, with its latest weight and radius.
 */
#include "engine/render/TargetGroup.h"

REGISTER_CLASS(TargetGroup);

void TargetGroup::Add(Ref<Node> target, float weight, float radius) {
    Remove(target);
    members.push_back({target, weight, radius});
}

void TargetGroup::Remove(Ref<Node> target) {
    // Entries whose node is gone are swept out too.
    std::erase_if(members, [&](const Member& member) { return !member.target || member.target == target; });
}

void TargetGroup::SetRadius(Ref<Node> target, float radius) {
    for (Member& member : members)
        if (member.target == target) member.radius = radius;
}

const TargetGroup::Member* TargetGroup::Find(Ref<Node> target) const {
    const auto found = std::ranges::find_if(members, [&](const Member& member) { return member.target == target; });
    return found == members.end() ? nullptr : &*found;
}

Vec3 TargetGroup::Center() const {
    Vec3 sum{};
    float weight = 0;
    for (const Member& member : members) {
        if (!member.target) continue;
        sum += member.target->DrawPosition() * member.weight;
        weight += member.weight;
    }
    // Weights 1 and 3 at x 0 and 4 give 3. Without any positive total, the group's own position
    // stands in.
    return weight > 0 ? sum / weight : node->Position();
}

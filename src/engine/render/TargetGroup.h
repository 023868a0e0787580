#pragma once

#include "engine/scene/Component.h"

// The nodes that a camera keeps in view, each with the room to leave round it.
class TargetGroup : public Component {
public:
    struct Member {
        Ref<Node> target;
        float weight = 1;
        float radius = 1;
    };

    // Adding a member again sets its weight and radius.
    void Add(Ref<Node> target, float weight, float radius);
    void Remove(Ref<Node> target);
    // Does nothing for a node that is no member.
    void SetRadius(Ref<Node> target, float radius);
    // Null for a node that is no member.
    const Member* Find(Ref<Node> target) const;

    // A member whose node was destroyed has an empty target until the next change.
    const List<Member>& Members() const { return members; }
    // The members' mean position by weight; the node's own when there are none.
    Vec3 Center() const;

private:
    List<Member> members;
};

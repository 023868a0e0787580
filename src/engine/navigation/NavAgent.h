#pragma once

#include <optional>

#include "engine/navigation/Navigation.h"
#include "engine/scene/Component.h"

struct dtCrowdAgent;

// Walks its node over the mesh of its kind, around scenery and other agents, and never turns it. It snaps to the mesh
// when it is enabled, and follows whatever else moves the node. Disabling it is cheap, and forgets the destination.
class NavAgent : public Component {
public:
    static void Describe(Schema<NavAgent>& schema);

    // False while it is disabled or hidden.
    bool IsOnMesh() const { return crowd != nullptr; }

    // Ignored while it is off the mesh. It walks as near as it can to a place that it cannot reach.
    void SetDestination(Vec3 position);
    std::optional<Vec3> Destination() const { return destination; }
    // Whether a path leads from here to the end.
    bool FindPath(Vec3 end, NavPath& path) const;

    // A stopped agent brakes and keeps its destination.
    void SetStopped(bool value);
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = std::max(value, 0.0f); }
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);  // zero also holds it still for the next step

private:
    friend class Navigation;

    void OnShow() override;
    void OnHide() override;

    void Join();
    void Leave();
    void FollowNode();
    void LeadNode();
    void Steer();
    dtCrowdAgent& Walker() const;

    int kind = 0;
    float radius = 1;
    float speed = 5;
    float acceleration = 60;
    float stopDistance = 0;

    NavCrowd* crowd = nullptr;
    int slot = 0;
    Vec3 lastPosition{};
    std::optional<Vec3> destination;
    bool isAimStale = false;
    bool isStopped = false;
    bool isHeld = false;
};

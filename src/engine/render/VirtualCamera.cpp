/*
 * Moves a camera node in Track: the CameraBody on the same node says where it wants to be, and the
 * node goes a damped share of the way there before it turns. FollowOffset adds a fixed offset to
 * the target, while GroupFraming works out a place from the members' positions, weights and radii.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/render/Renderer.h"
#include "engine/render/TargetGroup.h"
#include "engine/render/View.h"

REGISTER_CLASS(VirtualCamera);
REGISTER_CLASS(FollowOffset);
REGISTER_CLASS(GroupFraming);

namespace {

// The share of the way from the middle of the picture to its edge within which the heaviest member stays.
constexpr Vec2 LeaderZone{0.3f, 0.36f};

Vec3 CenterOf(Node& target) {
    const Ref<TargetGroup> group = target.Get<TargetGroup>();
    return group ? group->Center() : target.DrawPosition();
}

}  // namespace

void VirtualCamera::Describe(Schema<VirtualCamera>& schema) {
    schema.Field("priority", &VirtualCamera::priority).Field("fieldOfView", &VirtualCamera::fieldOfView);
    schema.Field("blendTime", &VirtualCamera::blendTime);
    schema.Field("follow", &VirtualCamera::follow).Field("lookAt", &VirtualCamera::lookAt);
}

void VirtualCamera::Track(bool isCut) {
    if (const Ref<CameraBody> body = Get<CameraBody>(); body && follow) {
        // The exponential makes the approach independent of the frame rate: with damping 0.25, a
        // frame of 0.025 s covers about 9.5 % of what is left. Zero damping goes the whole way,
        // without a division.
        const float share = isCut || body->damping <= 0 ? 1 : 1 - std::exp(-Time::RealDelta() / body->damping);
        node->SetPosition(Lerp(node->Position(), body->WantedPosition(*this), share));
    }
    if (lookAt) node->LookAt(CenterOf(*lookAt));
}

void CameraBody::Describe(Schema<CameraBody>& schema) {
    schema.Field("damping", &CameraBody::damping);
}

void FollowOffset::Describe(Schema<FollowOffset>& schema) {
    schema.Extends<CameraBody>().Field("offset", &FollowOffset::offset);
    schema.Field("turnsWithTarget", &FollowOffset::turnsWithTarget);
}

Vec3 FollowOffset::WantedPosition(const VirtualCamera& camera) const {
    return turnsWithTarget ? camera.follow->ToWorld(offset) : CenterOf(*camera.follow) + offset;
}

void GroupFraming::Describe(Schema<GroupFraming>& schema) {
    schema.Extends<CameraBody>().Field("distance", &GroupFraming::distance);
    schema.Field("maxDistance", &GroupFraming::maxDistance).Field("screenY", &GroupFraming::screenY);
    schema.Field("fill", &GroupFraming::fill).Field("height", &GroupFraming::height);
}

// Worked out in the camera's own axes: x and y across the picture, z into it.
Vec3 GroupFraming::WantedPosition(const VirtualCamera& camera) const {
    const Quat rotation = node->Rotation();
    const Ref<TargetGroup> group = camera.follow->Get<TargetGroup>();
    const TargetGroup::Member* leader = nullptr;
    if (group)
        for (const TargetGroup::Member& member : group->Members())
            if (member.target && (!leader || member.weight > leader->weight)) leader = &member;
    // Reached without a group or without a living member. Past this line both group and leader are
    // set.
    if (!leader) return CenterOf(*camera.follow) - node->Forward() * distance;

    const auto place = [&](const TargetGroup::Member& member) {
        return glm::conjugate(rotation) * (member.target->DrawPosition() + Axis::Up * height);
    };
    const Vec3 anchor = place(*leader);
    Vec2 low = anchor, high = anchor;
    // With the leader at x = 0 and weight 2, a member at x = 6 with weight 1 counts at 3, and its
    // radius of 1 stretches the box to 4.
    for (const TargetGroup::Member& member : group->Members()) {
        if (!member.target) continue;
        // A lighter member counts as that much nearer to the leader.
        const Vec2 center = Lerp(anchor, place(member), member.weight / leader->weight);
        low = glm::min(low, center - member.radius);
        high = glm::max(high, center + member.radius);
    }

    const Vec2 lens = View{.fieldOfView = camera.fieldOfView, .aspect = Engine::Use<Renderer>().Aspect()}.HalfExtent();
    // The distance at which half the box just fills its share of the lens, for each axis; the
    // larger one decides. A half height of 5 at 40 degrees needs about 13.7, which the clamp
    // raises to a `distance` of 20.
    const Vec2 needed = (high - low) / 2.0f / (lens * fill);
    const float away = std::clamp(std::max(needed.x, needed.y), distance, distance + maxDistance);
    const Vec2 seen = lens * away;
    // At 0.5 there is no shift; 0.75 aims higher by half of seen.y, so the group sits lower.
    const Vec2 wanted = (low + high) / 2.0f + Vec2(0, (screenY * 2 - 1) * seen.y);
    // The leader wins over the group's middle: if seen.x is 10, the view's middle stays within 3
    // of the leader.
    const Vec2 middle = glm::clamp(wanted, Vec2(anchor) - seen * LeaderZone, Vec2(anchor) + seen * LeaderZone);
    return rotation * Vec3(middle, anchor.z - away);
}

/*
 * Moves a shot along an arc by setting its position every frame, not through its velocity. OnArc
 * fixes the target and starts the routine, and ResetProjectileForCounter stops it wherever the
 * shot then is.
 */
#include "game/combat/projectiles/ArcProjectile.h"

#include "base/Random.h"

REGISTER_CLASS(ArcProjectile);

namespace {

constexpr float VolleyScatter = 5, GroundBelowTarget = 2;

// Swings one vector on to the other, while its length changes evenly.
Vec3 Swing(Vec3 from, Vec3 to, float t) {
    const Vec3 axis = glm::cross(from, to);
    // Vectors in one line have no axis to turn about, so the way between them is straight.
    if (IsZero(axis)) return Lerp(from, to, t);
    return AroundAxis(axis, AngleBetween(from, to) * t) * Normalized(from) * Lerp(Length(from), Length(to), t);
}

}  // namespace

void ArcProjectile::Describe(Schema<ArcProjectile>& schema) {
    schema.Field("journeyTime", &ArcProjectile::journeyTime).Field("height", &ArcProjectile::height);
}

void ArcProjectile::OnArc(Vec3 start) {
    RestartRoutine("R_ArcProjectile", R_ArcProjectile(start));
}

void ArcProjectile::OnArc(Vec3 start, Vec3 target, int qty) {
    const Vec2 scatter = qty == 1 ? Vec2(0) : Random::InCircle() * VolleyScatter;
    targetPos = target + Vec3(scatter.x, -GroundBelowTarget, scatter.y);
    OnArc(start);
}

void ArcProjectile::ResetProjectileForCounter() {
    StopRoutine("R_ArcProjectile");
}

Routine ArcProjectile::R_ArcProjectile(Vec3 startPos) {
    // The centre lies a little below the middle, so the two arms are not quite opposite and Swing
    // goes over the top. From (0, 0, 0) to (10, 0, 0) with a height of 0.1 it is (5, -0.1, 0), and
    // the peak is about 4.9 high.
    const Vec3 centre = (startPos + targetPos) * 0.5f - Axis::Up * height;
    for (float time = 0; time < journeyTime;) {
        co_await NextFrame();
        time += Time::Delta();
        // smoothstep stops at 1, so a last frame that overshoots the time still ends on the
        // target.
        const float t = glm::smoothstep(0.0f, 1.0f, time / journeyTime);
        node->SetPosition(centre + Swing(startPos - centre, targetPos - centre, t));
    }
}

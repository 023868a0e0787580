/*
 * Runs a turret that slides back and forth between two corners of the arena while firing pooled
 * projectiles. OnStart borrows the pool, turns tr_Child to the centre once, finds the ends of the
 * side, then starts the repeating shot and the sliding routine, which run independently of each
 * other. SettingValue has to come before that, because OnStart reads the side and the firing
 * interval.
 */
#include "game/ai/brains/ObjectAI.h"

#include "engine/physics/Smoothing.h"
#include "engine/render/Trail.h"
#include "engine/scene/Pool.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/core/hub/SDB.h"
#include "game/core/records/SO_Projectile.h"
#include "game/core/services/OPControl.h"
#include "game/run/arena/MapGenerator.h"

REGISTER_CLASS(ObjectAI);

namespace {

constexpr int poolSize = 100;
constexpr Vec3 arenaCentre{0, 1.5f, 0};
constexpr float firstShotAfter = 1;
constexpr float turnDistance = 2;
constexpr float shotRadius = 2, shotHitStun = 0.1f;

}  // namespace

void ObjectAI::Describe(Schema<ObjectAI>& schema) {
    schema.Field("so_Projectile", &ObjectAI::so_Projectile)
        .Field("tr_Child", &ObjectAI::tr_Child)
        .Field("tr_Spot", &ObjectAI::tr_Spot);
}

void ObjectAI::SettingValue(int side, float secondsPerShot, float slideSpeed) {
    indexDirection = side;
    AttackSpeed = secondsPerShot;
    MoveSpeed = slideSpeed;
}

void ObjectAI::OnStart() {
    // Without a projectile record the pool stays null, and Shot then does nothing.
    if (so_Projectile) pool = SDB::OP->ShareReusePool(so_Projectile->Prefab3D, poolSize);
    tr_Child->LookAt(arenaCentre);
    FindEnds();
    CallRepeating("Shot", firstShotAfter, AttackSpeed, [this] { Shot(); });
    RestartRoutine("R_Translate", R_Translate());
}

void ObjectAI::FindEnds() {
    const MapGenerator& arena = *MapGenerator::Instance();
    const auto [x, y] = arena.roomValue.roomSize;
    const Vec3 posList[] = {arena.CoordToPosition(-1, -1), arena.CoordToPosition(x, -1), arena.CoordToPosition(x, y),
                            arena.CoordToPosition(-1, y)};
    // The corners run 0 (-1, -1), 1 (x, -1), 2 (x, y), 3 (-1, y), so side 2 pairs corners 0 and 3,
    // which share the column -1.
    const List<std::pair<int, int>> cornersBySide = {{0, 1}, {2, 3}, {0, 3}, {2, 1}};
    if (!cornersBySide.HasIndex(indexDirection)) return;
    pos0 = posList[cornersBySide[indexDirection].first];
    pos1 = posList[cornersBySide[indexDirection].second];
}

Routine ObjectAI::R_Translate() {
    const auto wayTo = [this](Vec3 end) { return Level(end - node->Position()); };
    for (Vec3 end = pos0;; co_await NextStep()) {
        // Turning within two units of an end, instead of at it, means that a step need not land
        // exactly on the corner.
        if (Length(wayTo(pos0)) < turnDistance)
            end = pos1;
        else if (Length(wayTo(pos1)) < turnDistance)
            end = pos0;
        const Vec3 slide = node->Rotation() * Normalized(wayTo(end)) * Time::Step() * MoveSpeed;
        Smoothing::Move(*node, node->Position() + slide);
    }
}

void ObjectAI::Shot() {
    if (!pool) return;
    const Vec3 muzzle = tr_Spot->Position();
    const Ref<Projectile> shot = pool->Take(muzzle)->Get<Projectile>();
    // A reused shot could otherwise draw its trail from where it last flew to the muzzle.
    if (const Ref<Trail> trail = shot->node->GetInChildren<Trail>()) trail->Clear();
    shot->SettingProjectile({.record = so_Projectile,
                             .direction = Level(Normalized(muzzle - node->Position())),
                             .radius = shotRadius,
                             .KB_Duration = shotHitStun});
    shot->node->Show();
    shot->OnShot(0);
}

/*
 * Sets an enemy shot's push, mass and size by its grade when it is fired, and on impact deals its
 * damage. The top grade adds its element, and with Nature a vortex.
 */
#include "game/combat/projectiles/GradeProjectile.h"

#include "game/combat/actor/LivingEntity.h"
#include "game/combat/actor/SkillValues.h"
#include "game/core/hub/SDB.h"

REGISTER_CLASS(GradeProjectile);

namespace {

constexpr int TopGrade = 9;
constexpr float VortexRadius = 3;

struct Grade {
    float force;
    int weightClass;
    float size;
};

// Only these keys exist, so a template's grade has to be one of them.
const OrderedMap<int, Grade> Grades = {
    {1, {30, 0, 0.8f}}, {3, {30, 0, 1}}, {5, {40, 1, 1}}, {7, {30, 0, 1}}, {TopGrade, {50, 2, 1.1f}},
};

}  // namespace

void GradeProjectile::Describe(Schema<GradeProjectile>& schema) {
    schema.Extends<Projectile>().Field("element", &GradeProjectile::element).Field("grade", &GradeProjectile::grade);
}

void GradeProjectile::OnFired() {
    const auto& [force, weightClass, size] = Grades.At(grade);
    cExplosionForce = force;
    // Weight class 2 at rank 3 gives a mass of 4 * 3 + 4 = 16.
    cMass = GetEnemyProjectileMass(weightClass, SDB::GetEnemyRank(Owner->FC->isEnemyAI));
    cExplosionRadius = Owner->SkillValue(SkillLine::Attack, ShotValue::Radius);
    ScaleBy(size);
}

void GradeProjectile::OnImpact(const List<Ref<Collider>>& targets, Vec3 point) {
    // The element and the vortex both take the owner by reference, so the impact cannot go on
    // without one.
    if (!Owner) return node->Hide();  // its shooter's pool was destroyed while it flew
    if (grade != TopGrade) return CheckProjectile(targets, point, 0);
    if (element == Element::Nature) {
        CheckProjectile(targets, point, 0);
        AddElement(element, targets, point);
        StartVortex(VortexRadius);
    } else {
        AddElement(element, targets, point);
        CheckProjectile(targets, point, 0);
    }
}

#pragma once

#include "game/combat/projectiles/Projectile.h"

// The enemies' shots, in five elements and the grades 1, 3, 5, 7 and 9. The grade decides weight, push and size; only
// the top grade carries its element. Their templates are named by both: "R0N1_Projectile" to "R4F9_Projectile".
class GradeProjectile : public Projectile {
public:
    static void Describe(Schema<GradeProjectile>& schema);

private:
    void OnFired() override;
    void OnImpact(const List<Ref<Collider>>& targets, Vec3 point) override;

    int element = 0;
    int grade = 1;
};

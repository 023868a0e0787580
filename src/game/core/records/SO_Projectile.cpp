/*
 * Ties the data keys of a shot to its members; name has no key here, so this schema does not fill
 * it.
 */
#include "game/core/records/SO_Projectile.h"

void SO_Projectile::Describe(Schema<SO_Projectile>& schema) {
    schema.Field("projectileType", &SO_Projectile::projectileType)
        .Field("Prefab3D", &SO_Projectile::Prefab3D)
        .Field("projectileSpeed", &SO_Projectile::projectileSpeed)
        .Field("Bounce", &SO_Projectile::Bounce)
        .Field("Penetrate", &SO_Projectile::Penetrate)
        .Field("Homing", &SO_Projectile::Homing)
        .Field("qty", &SO_Projectile::qty);
}

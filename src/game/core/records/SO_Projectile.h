/*
 * Holds the settings of one kind of shot as plain data, by default a single BULLET with zero
 * speed, Bounce, Penetrate and Homing.
 */
#pragma once

#include "engine/scene/Template.h"
#include "game/core/records/Record.h"

enum class ProjectileType { BULLET, LASER, PULSE, SLASH, PERCERNT, ARC };

// A kind of shot.
struct SO_Projectile {
    static constexpr const char* Folder = "records/projectiles";
    static void Describe(Schema<SO_Projectile>& schema);

    std::string name;
    ProjectileType projectileType = ProjectileType::BULLET;
    Template Prefab3D;
    float projectileSpeed = 0;
    int Bounce = 0, Penetrate = 0, Homing = 0;
    int qty = 1;  // per shot
};

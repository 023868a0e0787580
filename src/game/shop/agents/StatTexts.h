// How the agents' screens word a stat.
#pragma once

#include <string>

// The seconds between attacks, or the weapon's speed class when the hub's agent fights in melee.
std::string AttackSpeedText(float interval);
std::string CeilingText(float value);

// What the agents' screens share: paying, pointing and the wording of stats.
#pragma once

#include <initializer_list>

#include "engine/scene/Component.h"
#include "game/core/records/ResourcesData.h"

class Entity_Resource;

// Charges the whole price in memory, or nothing at all and tells the player so.
bool PayOrRefuse(const List<ResourcesData>& price);
// Slots beyond the price's entries keep what they showed.
void ShowPrice(const List<Ref<Entity_Resource>>& slots, const List<ResourcesData>& price);

// Shows the tutorial's pointer when one of these guide missions' tasks is due, and tells whether it did.
bool PointIfDue(std::initializer_list<int> guideMissions, int indexGuide, Ref<Node> target);

// The seconds between attacks, or the weapon's speed class when the hub's agent fights in melee.
std::string AttackSpeedText(float interval);
std::string CeilingText(float value);

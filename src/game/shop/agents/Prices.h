// Showing and paying a price of several resources.
#pragma once

#include "engine/scene/Component.h"
#include "game/core/records/ResourcesData.h"

class Entity_Resource;

// Charges the whole price in memory, or nothing at all and tells the player so.
bool PayOrRefuse(const List<ResourcesData>& price);
// Slots beyond the price's entries keep what they showed.
void ShowPrice(const List<Ref<Entity_Resource>>& slots, const List<ResourcesData>& price);

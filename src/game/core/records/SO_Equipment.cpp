/*
 * Reads weapons and armour from data and picks the price of an upgrade by grade. Data gives each
 * grade's price as a field of its own, and GetResourcesUp lines the five up so that a number can
 * choose among them. The record's name comes from its catalog entry and so has no field here.
 */
#include "game/core/records/SO_Equipment.h"

void SO_Equipment::Describe(Schema<SO_Equipment>& schema) {
    schema.Field("Prefab3D", &SO_Equipment::Prefab3D)
        .Field("index", &SO_Equipment::index)
        .Field("icon", &SO_Equipment::icon)
        .Field("equipmentType", &SO_Equipment::equipmentType)
        .Field("Title", &SO_Equipment::Title)
        .Field("Desc", &SO_Equipment::Desc)
        .Field("indexMinRank", &SO_Equipment::indexMinRank)
        .Field("indexMaxGrade", &SO_Equipment::indexMaxGrade)
        .Field("weaponType", &SO_Equipment::weaponType)
        .Field("weaponSpeed", &SO_Equipment::weaponSpeed)
        .Field("MaxCombo", &SO_Equipment::MaxCombo)
        .Field("AtkRecoil", &SO_Equipment::AtkRecoil)
        .Field("AtkEXForce", &SO_Equipment::AtkEXForce)
        .Field("AtkEXRadius", &SO_Equipment::AtkEXRadius)
        .Field("KB_Duration", &SO_Equipment::KB_Duration)
        .Field("strStats", &SO_Equipment::strStats)
        .Field("valueList", &SO_Equipment::valueList)
        .Field("option0", &SO_Equipment::option0)
        .Field("option1", &SO_Equipment::option1)
        .Field("option3", &SO_Equipment::option3)
        .Field("value0", &SO_Equipment::value0)
        .Field("value2", &SO_Equipment::value2)
        .Field("value3", &SO_Equipment::value3)
        .Field("ResourcesDev", &SO_Equipment::ResourcesDev)
        .Field("ResourcesUp0", &SO_Equipment::ResourcesUp0)
        .Field("ResourcesUp1", &SO_Equipment::ResourcesUp1)
        .Field("ResourcesUp2", &SO_Equipment::ResourcesUp2)
        .Field("ResourcesUp3", &SO_Equipment::ResourcesUp3)
        .Field("ResourcesUp4", &SO_Equipment::ResourcesUp4);
}

// Returns the record's own list without copying it, so the reference stays good as long as the
// record does.
const List<ResourcesData>& SO_Equipment::GetResourcesUp(int grade) const {
    // The array holds pointers because it is gone when the method returns; a reference into an
    // array of copies would be left dangling.
    const std::array prices{&ResourcesUp0, &ResourcesUp1, &ResourcesUp2, &ResourcesUp3, &ResourcesUp4};
    // Grade 3 gives ResourcesUp3, while -1 and 5 both fall back to ResourcesUp0. A price list for
    // a further grade has to join the array above, and the bound follows its size.
    return *prices[grade >= 0 && grade < std::ssize(prices) ? grade : 0];
}

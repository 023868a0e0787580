/*
 * Reads an amount from data, either as two bounds or as a single "qty" that sets both, and turns
 * the bounds into a quantity on request.
 */
#include "game/core/records/ResourcesData.h"

#include "base/Random.h"

void ResourcesData::Describe(Schema<ResourcesData>& schema) {
    schema.Field("index", &ResourcesData::index)
        .Field("qty_Min", &ResourcesData::qty_Min)
        .Field("qty_Max", &ResourcesData::qty_Max)
        .Property("qty", &ResourcesData::SetQty);
}

int ResourcesData::GetQty() const {
    // Equal bounds skip the draw, so a fixed amount uses up no random number.
    return qty_Min == qty_Max ? qty_Min : Random::Between(qty_Min, qty_Max);
}

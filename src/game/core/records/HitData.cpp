/*
 * Ties the names used in data to the members of a hit. A member added to the struct needs an entry
 * here too, or data cannot set it and it keeps its default.
 */
#include "game/core/records/HitData.h"

void HitData::Describe(Schema<HitData>& schema) {
    schema.Field("indexFX", &HitData::indexFX)
        .Field("scaleFX", &HitData::scaleFX)
        .Field("indexCBFX", &HitData::indexCBFX)
        .Field("scaleCBFX", &HitData::scaleCBFX)
        .Field("indexHitPoint", &HitData::indexHitPoint)
        .Field("indexHitPower", &HitData::indexHitPower)
        .Field("impactPos", &HitData::impactPos)
        .Field("impactRadius", &HitData::impactRadius)
        .Field("dmgRatio", &HitData::dmgRatio)
        .Field("forceRush", &HitData::forceRush)
        .Field("forceKB", &HitData::forceKB)
        .Field("durationKB", &HitData::durationKB);
}

/*
 * Reads the blows of a combo from data, each through the schema of HitData.
 */
#include "game/core/records/SO_HitDataList.h"

void SO_HitDataList::Describe(Schema<SO_HitDataList>& schema) {
    schema.Field("HitDataList", &SO_HitDataList::HitDataList);
}

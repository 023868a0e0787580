/*
 * Ties the names used in a map's data to its members, including its world and map numbers.
 */
#include "game/core/records/SO_Map.h"

void SO_Map::Describe(Schema<SO_Map>& schema) {
    schema.Field("indexWorld", &SO_Map::indexWorld)
        .Field("indexMap", &SO_Map::indexMap)
        .Field("Title", &SO_Map::Title)
        .Field("Desc", &SO_Map::Desc)
        .Field("icon", &SO_Map::icon);
}

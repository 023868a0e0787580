/*
 * Lets data write a pair by the names key and value.
 */
#include "game/core/records/KVPair.h"

#include "engine/scene/Schema.h"

void KVPair::Describe(Schema<KVPair>& schema) {
    schema.Field("key", &KVPair::key).Field("value", &KVPair::value);
}

/*
 * Reads shader descriptions from the "shaders" catalog. Named goes through CachedEntry, whose
 * callback builds the Shader from the entry's data by the fields that Describe lists.
 */
#include "engine/render/Shader.h"

#include "engine/render/CatalogCache.h"

void Shader::Describe(Schema<Shader>& schema) {
    schema.Field("vertex", &Shader::vertex).Field("fragment", &Shader::fragment).Field("features", &Shader::features);
    schema.Field("order", &Shader::order).Field("blends", &Shader::blends).Field("shown", &Shader::shown);
    schema.Field("outline", &Shader::outline).Field("values", &Shader::values).Field("colors", &Shader::colors);
    schema.Field("textures", &Shader::textures).Field("kept", &Shader::isKept);
    schema.Field("cornerValues", &Shader::cornerValues);
}

const Shader& Shader::Named(std::string_view name) {
    return CachedEntry<Shader>("shaders", name, [&](const Data& entry) {
        Shader shader = Read<Shader>(entry);
        // Describe has no "name" field, so the name comes from the lookup key.
        shader.name = name;
        return shader;
    });
}

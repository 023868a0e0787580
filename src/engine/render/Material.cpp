/*
 * Resolves what a material is drawn with: its own values and textures first, then its shader's
 * defaults, then zero or an empty name. Named builds a material from its catalog entry through the
 * public setters, and Read copies such an entry into a field. Lookups of defaults go through
 * GetShader, so a material without a shader acts as one with toon. LooksLike decides whether two
 * materials may share a draw.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/render/CatalogCache.h"
#include "engine/render/Shader.h"

namespace {

struct MaterialEntry {
    static void Describe(Schema<MaterialEntry>& schema) {
        schema.Field("shader", &MaterialEntry::shader).Field("features", &MaterialEntry::features);
        schema.Field("values", &MaterialEntry::values).Field("colors", &MaterialEntry::colors);
        schema.Field("textures", &MaterialEntry::textures);
    }

    Data shader{"toon"};
    List<std::string> features;
    OrderedMap<std::string, float> values;
    OrderedMap<std::string, Color> colors;
    OrderedMap<std::string, std::string> textures;
};

}  // namespace

const Material& Material::Named(std::string_view name) {
    return CachedEntry<Material>("materials", name, [&](const Data& data) {
        const auto entry = Read<MaterialEntry>(data);
        // The result is not used: the lookup is made here because the entry still knows where the
        // shader was written.
        Assets::Catalog("shaders").Get(entry.shader.AsText(), entry.shader.where);
        Material material;
        material.name = name;
        material.features = entry.features;
        material.SetShader(entry.shader.AsText());
        for (const auto& [key, value] : entry.values) material.Set(key, value);
        for (const auto& [key, color] : entry.colors) material.Set(key, color);
        for (const auto& [key, texture] : entry.textures) material.SetTexture(key, texture);
        return material;
    });
}

const Shader& Material::GetShader() const {
    static const Shader& toon = Shader::Named("toon");
    return shader ? *shader : toon;
}

const std::string& Material::ShaderName() const {
    return GetShader().name;
}

void Material::SetShader(std::string_view shaderName) {
    shader = &Shader::Named(shaderName);
}

// A shader's number fills all four parts, as Set does with a float, so 0.5 reads the same through
// Get from either source.
Vec4 Material::Value(std::string_view key) const {
    if (const auto own = values.find(key); own != values.end()) return own->second;
    if (const float* value = GetShader().values.Find(std::string(key))) return Vec4(*value);
    if (const Color* color = GetShader().colors.Find(std::string(key))) return color->ToVec4();
    return Vec4(0);
}

Color Material::GetColor(std::string_view key) const {
    const Vec4 value = Value(key);
    return {value.r, value.g, value.b, value.a};
}

void Material::Store(std::string_view key, Vec4 value) {
    if (const auto own = values.find(key); own != values.end())
        own->second = value;
    else
        values.emplace(key, value);
}

bool Material::HasTexture(std::string_view key) const {
    return textures.contains(key);
}

void Material::SetTexture(std::string_view key, const std::string& texture) {
    if (texture.empty())
        textures.erase(std::string(key));
    else
        textures[std::string(key)] = texture;
}

const std::string& Material::Texture(std::string_view key) const {
    // Outlives the call, since a reference to it is returned.
    static const std::string none;
    if (const auto own = textures.find(key); own != textures.end()) return own->second;
    const std::string* standard = GetShader().textures.Find(std::string(key));
    return standard ? *standard : none;
}

bool Material::HasOutline() const {
    return GetShader().outline;
}

// Values that the shader lists in cornerValues may differ, since they do not have to be the same
// across a draw.
bool Material::LooksLike(const Material& other) const {
    if (&GetShader() != &other.GetShader() || textures != other.textures || features != other.features) return false;
    const List<std::string>& carried = GetShader().cornerValues;
    // This compares only what was set, so a value set to the shader's default differs from one
    // left unset.
    if (carried.empty()) return values == other.values;
    const auto isShared = [&](const std::string& key) { return std::ranges::find(carried, key) == carried.end(); };
    // Both sides are walked because a key may be set on just one of them; Value then fills in the
    // default for the other.
    for (const auto* material : {this, &other})
        for (const auto& [key, value] : material->values)
            if (isShared(key) && Value(key) != other.Value(key)) return false;
    return true;
}

void Read(const Data& data, Material& material) {
    Assets::Catalog("materials").Get(data.AsText(), data.where);
    // A copy, so changing the field leaves the named entry as it was.
    material = Material::Named(data.AsText());
}

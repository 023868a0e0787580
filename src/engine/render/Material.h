#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/List.h"
#include "base/Math.h"

class Data;
struct Shader;

// A shader and the values that it is drawn with, from assets/materials. It is a plain value that needs no GL: copy it,
// change it, read it back. A value that was never set is the shader's default, and values outlast a change of shader.
class Material {
public:
    // Throws AssetError when the entry is missing or wrong.
    static const Material& Named(std::string_view name);

    const std::string& Name() const { return name; }

    const std::string& ShaderName() const;
    void SetShader(std::string_view shaderName);

    float Get(std::string_view key) const { return Value(key).x; }
    Color GetColor(std::string_view key) const;
    void Set(std::string_view key, float value) { Store(key, Vec4(value)); }
    void Set(std::string_view key, Color color) { Store(key, color.ToVec4()); }

    // Whether this material names a texture of its own for the slot.
    bool HasTexture(std::string_view key) const;
    // An empty name clears the slot.
    void SetTexture(std::string_view key, const std::string& texture);

    // ---- For drawing

    const Shader& GetShader() const;
    Vec4 Value(std::string_view key) const;
    const std::string& Texture(std::string_view key) const;
    const List<std::string>& Features() const { return features; }
    bool HasOutline() const;
    // True when the two can share a draw.
    bool LooksLike(const Material& other) const;

private:
    void Store(std::string_view key, Vec4 value);

    std::string name;
    const Shader* shader = nullptr;  // "toon" when none
    List<std::string> features;
    std::map<std::string, Vec4, std::less<>> values;
    std::map<std::string, std::string, std::less<>> textures;
};

// A material field is written as the name of an entry.
void Read(const Data& data, Material& material);

#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

class Data;

// A node's layer. Any name is a layer from its first use on; the default is "DEFAULT".
class Layer {
public:
    static constexpr int MaxCount = 30;

    Layer() = default;
    explicit Layer(std::string_view name);

    const std::string& Name() const;
    int Index() const { return index; }
    bool operator==(const Layer&) const = default;

private:
    int index = 0;
};

// A set of layers, written "ENEMY DESTRUCTIBLE" or "*" in data.
struct LayerMask {
    LayerMask() = default;
    LayerMask(Layer layer) : bits(1u << layer.Index()) {}
    LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) bits |= LayerMask(layer).bits;
    }
    static LayerMask All() { return FromBits((1u << Layer::MaxCount) - 1); }

    bool Has(Layer layer) const { return (bits & LayerMask(layer).bits) != 0; }
    LayerMask operator|(LayerMask other) const { return FromBits(bits | other.bits); }
    LayerMask Without(LayerMask other) const { return FromBits(bits & ~other.bits); }
    bool operator==(const LayerMask&) const = default;

    std::uint32_t bits = 0;

private:
    static LayerMask FromBits(std::uint32_t bits) {
        LayerMask mask;
        mask.bits = bits;
        return mask;
    }
};

void Read(const Data& data, Layer& layer);
void Read(const Data& data, LayerMask& mask);

/*
 * A layer is an index into one shared list of names that grows as new names appear.
 */
#include "engine/scene/Layer.h"

#include <deque>

#include "engine/assets/Data.h"

namespace {

// A deque keeps the references that Name() returns valid while names are appended.
std::deque<std::string>& Names() {
    static std::deque<std::string> names{"DEFAULT"};
    return names;
}

}  // namespace

Layer::Layer(std::string_view name) : index(static_cast<int>(std::ranges::find(Names(), name) - Names().begin())) {
    // Checked before appending, so the list never outgrows the mask's bits.
    if (index == MaxCount) throw std::length_error("too many layers");
    if (index == std::ssize(Names())) Names().emplace_back(name);
}

const std::string& Layer::Name() const {
    return Names()[static_cast<std::size_t>(index)];
}

void Read(const Data& data, Layer& layer) {
    layer = Layer(data.AsText());
}

void Read(const Data& data, LayerMask& mask) {
    mask = {};
    for (const Data& name : data.AsList())
        mask = mask | (name.AsText() == "*" ? LayerMask::All() : Layer(name.AsText()));
}

/*
 * Lends each object an anchor that outlives it, and raises the anchor's generation when the object
 * goes, so that Refs with the old number read as empty.
 */
#include "engine/scene/Ref.h"

#include <cxxabi.h>

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Never freed, so that a static Ref stays readable while the program exits.
struct Anchors {
    // A deque, because objects and Refs hold the addresses of anchors while it grows.
    std::deque<Object::Anchor> all;
    std::vector<Object::Anchor*> spare;
};

Anchors& TheAnchors() {
    static auto* anchors = new Anchors;
    return *anchors;
}

}  // namespace

Object::Object() {
    auto& [all, spare] = TheAnchors();
    if (spare.empty()) spare.push_back(&all.emplace_back());
    anchor = spare.back();
    spare.pop_back();
    anchor->object = this;
}

Object::~Object() {
    DropRefs();
}

void Object::DropRefs() {
    // Null when a class dropped its Refs early; the anchor must not become spare twice.
    if (!anchor) return;
    ++anchor->generation;
    TheAnchors().spare.push_back(std::exchange(anchor, nullptr));
}

void ThrowEmptyRef(const std::type_info& refType) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(refType.name(), nullptr, nullptr, nullptr), std::free);
    throw std::logic_error(std::string("used an empty ") + (name ? name.get() : "Ref"));
}

#pragma once

#include <string>

#include "engine/scene/Node.h"

class Data;

// A tree of nodes that can be made any number of times: a `<template>` of the assets, by name. It may be empty.
class Template {
public:
    Template() = default;
    explicit Template(std::string name) : name(std::move(name)) {}
    // Makes more of a node that was itself made from data, as it was authored.
    static Template Of(const Node& node);
    // One element, such as `<node><Body/></node>`; for tests and tools. Throws AssetError.
    static Template FromXml(const std::string& xml);

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Template&) const = default;
    const std::string& Name() const { return name; }

    // The new tree is created and shown inside the call, unless it is authored hidden. Its root has the template's
    // name.
    Ref<Node> Create(Ref<Node> parent = {}) const;
    // The same at a place in the world.
    Ref<Node> Create(Vec3 position, Quat rotation = NoRotation, Ref<Node> parent = {}) const;
    // Runs no callback, so that the caller can set fields before showing it.
    Ref<Node> CreateHidden(Ref<Node> parent = {}) const;

    // Throws AssetError when the template is empty, unknown or faulty.
    const NodePlan& Plan() const;

private:
    friend class Scene;

    static Node& Build(const NodePlan& plan, Node* parent);
    static void ReadFields(Node& node);

    std::string name;
    const NodePlan* plan = nullptr;  // only for one that is not among the assets
};

void Read(const Data& data, Template& value);

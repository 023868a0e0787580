#pragma once

#include <functional>

#include "engine/scene/NodeLibrary.h"

// Runs the body once for each value of a <repeat>.
void Repeat(const XmlElement& element, const Scope& scope, const std::function<void(const Scope&)>& body);

// Turns the XML of a node tree into its plan; docs/content.md describes the elements. A faulty element below the root
// is logged as an error and left out, so that one pass reports every fault.
class Planner {
public:
    explicit Planner(const NodeLibrary& library) : library(library) {}

    NodePlan PlanScene(const XmlElement& scene);
    NodePlan PlanTemplate(const std::string& name);
    NodePlan PlanNode(const XmlElement& element, const Scope& scope);

private:
    struct Attribute {
        std::string name;
        Data value;
        bool isFromStyle = false;
        bool isParameter = false;  // a template has taken it
    };
    using Offered = List<Attribute*>;

    void ApplyTemplate(NodePlan& plan, const Data& name, const Offered& offered);
    void ApplyElement(NodePlan& plan, const XmlElement& element, const Data& base, const Scope& scope,
                      const Offered& outer);
    void ApplyChildren(NodePlan& plan, const XmlElement& parent, const Scope& scope);
    void ApplyChild(NodePlan& plan, const XmlElement& element, const Scope& scope);
    List<Attribute> AttributesOf(const XmlElement& element, const Scope& scope);
    static void ApplyAttribute(NodePlan& plan, const Attribute& attribute);

    const NodeLibrary& library;
    int depth = 0;
};

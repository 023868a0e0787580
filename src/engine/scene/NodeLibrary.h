#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/assets/Scope.h"
#include "engine/assets/Xml.h"
#include "engine/scene/NodePlan.h"

// The scenes, templates, styles and named values of all XML files under scenes/, screens/ and templates/.
class NodeLibrary {
public:
    using Definitions = std::map<std::string, const XmlElement*, std::less<>>;

    static NodeLibrary& Get();

    // Worked out on first use. These throw AssetError.
    const NodePlan& TemplatePlan(const std::string& name);
    const NodePlan& ScenePlan(const std::string& name);
    const NodePlan& PlanOf(const XmlElement& element);

    const Definitions& Scenes() const { return scenes; }
    const Definitions& Templates() const { return templates; }
    const Definitions& Styles() const { return styles; }
    // The values of `<define>`, such as the theme's colours.
    const Scope& Values() const { return values; }
    // Those, and the variables of any <repeat> that the template was defined in.
    const Scope& ValuesOf(const std::string& templateName) const { return *templateValues.at(templateName); }

private:
    NodeLibrary();
    void Add(const XmlElement& element, const Scope& scope);

    std::deque<XmlElement> files;
    Definitions scenes, templates, styles;
    Scope values;
    std::deque<Scope> repeats;
    std::map<std::string, const Scope*> templateValues;
    std::map<std::string, NodePlan> templatePlans, scenePlans;
    std::deque<NodePlan> otherPlans;
};

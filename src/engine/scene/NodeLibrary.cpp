/*
 * Reads the XML files of four folders once, on the first call of Get, and sorts what they define
 * into maps by name. The maps point into the parsed files, which therefore stay in a deque, where
 * growth at the end moves no element. Planner reads these maps to build the plans, which are kept
 * by name for templates and scenes, while PlanOf builds and stores a new one at each call.
 */
#include "engine/scene/NodeLibrary.h"

#include "base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Planner.h"

NodeLibrary& NodeLibrary::Get() {
    static NodeLibrary library;
    return library;
}

NodeLibrary::NodeLibrary() {
    for (const char* folder : {"screens", "templates", "graphs", "scenes"}) {
        for (const std::string& name : Assets::Files(folder, ".xml")) {
            // An error gives up the rest of that file, but what was added from it before stays.
            try {
                Add(files.emplace_back(Assets::ReadXml(name)), values);
            } catch (const AssetError& error) {
                Log::Error("{}", error.what());
            }
        }
    }
}

void NodeLibrary::Add(const XmlElement& element, const Scope& scope) {
    const Data& attributes = element.attributes;
    if (element.name == "library") {
        for (const XmlElement& child : element.children) Add(child, scope);
        return;
    }
    if (element.name == "repeat") {
        return Repeat(element, scope, [&](const Scope& inner) {
            // Templates keep the address of their scope, so it is copied to where it outlives the
            // pass of Repeat.
            const Scope& kept = repeats.emplace_back(inner);
            for (const XmlElement& child : element.children) Add(child, kept);
        });
    }
    if (element.name == "define") {
        for (const auto& [name, value] : attributes.Members()) {
            if (values.Find(name))
                value.Fail(fmt::format("\"{}\" is also defined at {}", name, values.Find(name)->where.ToText()));
            // Substituted at once, so a value can build only on those defined before it.
            values.Set(name, values.Substitute(value));
        }
        return;
    }
    Definitions* definitions = element.name == "scene"      ? &scenes
                               : element.name == "template" ? &templates
                               : element.name == "style"    ? &styles
                                                            : nullptr;
    if (!definitions)
        attributes.Fail("expected <library>, <scene>, <template>, <style> or <define>, found <" + element.name + ">");
    // The first definition of a name stands; a later one is only logged. The name is substituted,
    // so a repeat can define a differently named template in each pass.
    const auto [other, isNew] = definitions->emplace(scope.Substitute(attributes["name"]).AsText(), &element);
    if (definitions == &templates) templateValues.emplace(other->first, &scope);
    if (!isNew)
        Log::Error("{}: \"{}\" is also defined at {}", attributes.where.ToText(), other->first,
                   other->second->attributes.where.ToText());
}

const NodePlan& NodeLibrary::TemplatePlan(const std::string& name) {
    if (const auto found = templatePlans.find(name); found != templatePlans.end()) return found->second;
    // The right side runs first, so a plan that throws leaves no empty entry behind.
    return templatePlans[name] = Planner(*this).PlanTemplate(name);
}

const NodePlan& NodeLibrary::ScenePlan(const std::string& name) {
    if (const auto found = scenePlans.find(name); found != scenePlans.end()) return found->second;
    const auto scene = scenes.find(name);
    if (scene == scenes.end()) Data(name).Expected("the name of a scene");
    return scenePlans[name] = Planner(*this).PlanScene(*scene->second);
}

const NodePlan& NodeLibrary::PlanOf(const XmlElement& element) {
    return otherPlans.emplace_back(Planner(*this).PlanNode(element, values));
}

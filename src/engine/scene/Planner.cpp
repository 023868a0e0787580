/*
 * Builds a NodePlan by laying one source over another: first the base template, then the child
 * elements, then the attributes that no template took as a parameter, so what comes later
 * overrides what came before. ApplyElement and ApplyTemplate call each other down a chain of
 * templates, and ApplyChild returns to PlanNode for nested nodes. An AssetError from a child stops
 * at ApplyChildren, while one from the root's own base or attributes reaches the caller. Variables
 * travel in Scope objects that live on the stack, each linked to the one around it.
 */
#include "engine/scene/Planner.h"

#include <functional>

#include "base/Format.h"
#include "base/Log.h"
#include "engine/scene/Component.h"

namespace {

// Counts templates inside templates, whether extended or nested as children: depths 0 to 63 are
// expanded, and one more fails.
constexpr int MaxDepth = 64;

// The fallback serves only when the attribute is absent, and is returned without substitution.
Data Evaluated(const XmlElement& element, std::string_view attribute, const Scope& scope, const Data& fallback = {}) {
    const Data* value = element.attributes.Find(attribute);
    return value ? scope.Substitute(*value) : fallback;
}

bool IsWanted(const XmlElement& element, const Scope& scope) {
    return Scope::IsTrue(Evaluated(element, "if", scope, true)) && !Scope::IsTrue(Evaluated(element, "unless", scope));
}

bool IsCondition(const std::string& attribute) {
    return attribute == "if" || attribute == "unless";
}

// An element inside a component is a field: its attributes and elements make a record, and <item>s make a list.
void AddMembers(Data& data, const XmlElement& element, const Scope& scope);

Data FieldValue(const XmlElement& element, const Scope& scope) {
    const Where where = element.attributes.where;
    // Text decides the value alone; attributes and children beside it are not read.
    if (!element.text.empty()) return scope.Substitute(Data(element.text).At(where));
    // Looks at the children before their conditions are tested, so a list whose items are all
    // ruled out is still an empty list and not a map.
    const bool isList = std::ranges::any_of(
        element.children, [](const XmlElement& child) { return child.name == "item" || child.name == "repeat"; });
    Data data(isList ? Data::Kind::List : Data::Kind::Map, where);
    AddMembers(data, element, scope);
    return data;
}

void AddChildren(Data& data, const XmlElement& element, const Scope& scope) {
    for (const XmlElement& child : element.children) {
        if (!IsWanted(child, scope)) continue;
        // The passes add to the same data, so repeated items end up in the surrounding list and
        // not in lists of their own.
        if (child.name == "repeat")
            Repeat(child, scope, [&](const Scope& inner) { AddChildren(data, child, inner); });
        else if (data.IsList())
            data.Append(FieldValue(child, scope));
        else
            data.Set(child.name, FieldValue(child, scope));
    }
}

void AddMembers(Data& data, const XmlElement& element, const Scope& scope) {
    for (const auto& [name, value] : element.attributes.Members())
        if (!IsCondition(name)) data.Set(name, scope.Substitute(value));
    AddChildren(data, element, scope);
}

// Finds out by creating a temporary object of the derived class and testing it against the base. A
// class without a create function therefore derives from nothing but itself.
bool Derives(const ClassInfo& derived, const ClassInfo& base) {
    return &derived == &base || (derived.create && base.isInstance(*derived.create()));
}

// Naming a class again, or a base of it, sets more fields; naming a subclass turns the component into one.
ComponentPlan& ComponentFor(NodePlan& plan, const ClassInfo& info, const Data& element, bool isAnother) {
    // If the plan holds a base class and a subclass is named, the first test changes the class and
    // the second then returns that component with its fields kept. If it holds the subclass and
    // the base is named, only the second test passes and the class stays.
    for (ComponentPlan& existing : plan.components) {
        if (isAnother) break;
        if (Derives(info, *existing.info)) existing.info = &info;
        if (Derives(*existing.info, info)) return existing;
    }
    // The object made here serves only to test that the class is a component.
    if (!info.create || !dynamic_cast<Component*>(info.create().get()))
        element.Fail(info.name + " cannot be put on a node");
    return plan.components.emplace_back(&info, Data(Data::Kind::Map, element.where));
}

void ApplyComponent(NodePlan& plan, const XmlElement& element, const Scope& scope) {
    const ClassInfo* info = ClassInfo::Find(element.name);
    if (!info) element.attributes.Fail("there is no component class " + element.name);
    Data fields(Data::Kind::Map, element.attributes.where);
    AddMembers(fields, element, scope);
    ComponentPlan& component = ComponentFor(plan, *info, fields, Evaluated(element, "another", scope, false).AsBool());
    // The component has its final class by now, so fields of a subclass just named are accepted. A
    // field that is itself called "enabled" goes before the switch of that name.
    for (const auto& [name, value] : fields.Members()) {
        if (component.info->FindField(name))
            component.fields.Set(name, value);
        else if (name == "enabled")
            component.isEnabled = value.AsBool();
        else if (name != "another")
            component.info->FailOnField(name, value);
    }
}

// The parent is null when the place is the plan that the search began with.
struct PlanPlace {
    NodePlan* parent = nullptr;
    NodePlan* plan = nullptr;
};

// Follows a path as Node::FindNode does.
PlanPlace FindPlace(PlanPlace start, std::span<const std::string> names) {
    if (names.empty()) return start;
    if (names.front() == ".") return FindPlace(start, names.subspan(1));
    // Breadth first, so the nearest match is tried first, and a name may lie at any depth below
    // the start. For "Panel/Title", a Panel without a Title below it is passed over and the search
    // goes on to the next Panel.
    for (std::deque<NodePlan*> queue{start.plan}; !queue.empty(); queue.pop_front()) {
        for (NodePlan& child : queue.front()->children) {
            if (child.name == names.front())
                if (const PlanPlace found = FindPlace({queue.front(), &child}, names.subspan(1)); found.plan)
                    return found;
            queue.push_back(&child);
        }
    }
    return {};
}

PlanPlace PlaceAt(NodePlan& plan, const Data& path) {
    const PlanPlace place = FindPlace({nullptr, &plan}, Split(path.AsText(), '/'));
    if (!place.plan) path.Expected("the path of a node in " + plan.name);
    return place;
}

// The attributes that shape an element itself and say nothing of its node.
bool IsDirective(const XmlElement& element, const std::string& attribute) {
    if (IsCondition(attribute) || attribute == "style") return true;
    if (element.name == "template") return attribute == "extends" || attribute == "content";
    // A style's name must not rename the node it dresses, whereas a template's name is left to
    // become the name of its node.
    if (element.name == "style") return attribute == "name";
    return (element.name == "use" && attribute == "template") || (element.name == "in" && attribute == "path");
}

}  // namespace

void Repeat(const XmlElement& element, const Scope& scope, const std::function<void(const Scope&)>& body) {
    const List<Data> values = Evaluated(element, "values", scope).AsList();
    // Without a count there is one pass for each value. With count 3, from 2 and two values, the
    // index variable is 2, 3 and 4, and the third pass sets no value variable.
    const int count = Evaluated(element, "count", scope, values.Count()).AsInt();
    const int first = Evaluated(element, "from", scope, 0).AsInt();
    for (int index = 0; index < count; ++index) {
        // Lives for one pass only; a body that keeps the scope has to copy it.
        Scope inner(&scope);
        inner.Set(Evaluated(element, "index", scope, "i").AsText(), first + index);
        if (values.HasIndex(index)) inner.Set(Evaluated(element, "as", scope, "value").AsText(), values[index]);
        body(inner);
    }
}

NodePlan Planner::PlanScene(const XmlElement& scene) {
    NodePlan plan{.name = scene.attributes["name"].AsText()};
    ApplyChildren(plan, scene, library.Values());
    return plan;
}

NodePlan Planner::PlanTemplate(const std::string& name) {
    NodePlan plan;
    // Nothing is offered, so every parameter takes its fallback.
    ApplyTemplate(plan, name, {});
    return plan;
}

NodePlan Planner::PlanNode(const XmlElement& element, const Scope& scope) {
    Data base;
    // A "use" names its template in an attribute, a "node" has none, and the name of any other
    // element is itself the name of a template.
    if (element.name == "use")
        base = scope.Substitute(element.attributes["template"]);
    else if (element.name != "node")
        base = Data(element.name).At(element.attributes.where);
    NodePlan plan{.name = "node"};
    ApplyElement(plan, element, base, scope, {});
    return plan;
}

void Planner::ApplyTemplate(NodePlan& plan, const Data& name, const Offered& offered) {
    const auto found = library.Templates().find(name.AsText());
    if (found == library.Templates().end()) name.Expected("the name of a template");
    if (depth == MaxDepth) name.Fail("this template holds itself");
    const XmlElement& definition = *found->second;

    // Starts from where the template was defined, so the variables of its user reach it only as
    // parameters.
    Scope scope(&library.ValuesOf(found->first));
    for (const XmlElement& parameters : definition.children) {
        if (parameters.name != "param") continue;
        for (const auto& [parameter, fallback] : parameters.attributes.Members()) {
            const Data* given = nullptr;
            // The last match wins, and the user's attributes come after the template's own. If a
            // template passes color red to its base and its user writes color blue, the base gets
            // blue, and both are marked so that neither is applied as a field later.
            for (Attribute* attribute : offered) {
                if (attribute->name != parameter || attribute->isParameter) continue;
                given = &attribute->value;
                attribute->isParameter = true;
            }
            // Parameters are set in order, so a fallback can use those declared above it.
            scope.Set(parameter, given ? *given : scope.Substitute(fallback));
        }
    }
    // A planner of its own carries the greater depth, so templates side by side do not add up.
    Planner inner(library);
    inner.depth = depth + 1;
    inner.ApplyElement(plan, definition, Evaluated(definition, "extends", scope), scope, offered);
    // Set only after the children were applied: the template's own children still go where its
    // base wants content, and the new path holds for those its user adds. Without the attribute
    // the base's path stays.
    plan.contentPath = Evaluated(definition, "content", scope, plan.contentPath).AsText();
}

// The base comes first, then the element's children, then those of its attributes that no template took.
void Planner::ApplyElement(NodePlan& plan, const XmlElement& element, const Data& base, const Scope& scope,
                           const Offered& outer) {
    List<Attribute> own = AttributesOf(element, scope);
    if (!base.IsNull()) {
        Offered offered;
        // The pointers lead into the list above, which must not grow from here on.
        for (Attribute& attribute : own) offered.push_back(&attribute);
        offered.insert(offered.end(), outer.begin(), outer.end());
        ApplyTemplate(plan, base, offered);
    }
    ApplyChildren(plan, element, scope);
    // Comes last because the components that take these values may have been added by the base or
    // the children.
    for (const Attribute& attribute : own)
        if (!attribute.isParameter) ApplyAttribute(plan, attribute);
}

void Planner::ApplyChildren(NodePlan& plan, const XmlElement& parent, const Scope& scope) {
    for (const XmlElement& child : parent.children) {
        try {
            if (child.name != "param" && IsWanted(child, scope)) ApplyChild(plan, child, scope);
        } catch (const AssetError& error) {
            Log::Error("{}", error.what());
        }
    }
}

void Planner::ApplyChild(NodePlan& plan, const XmlElement& element, const Scope& scope) {
    // A capital letter is enough, so a mistyped class is reported as a missing component and not
    // as a missing template.
    if (std::isupper(element.name.front()) || ClassInfo::Find(element.name)) {
        ApplyComponent(plan, element, scope);
    } else if (element.name == "repeat") {
        Repeat(element, scope, [&](const Scope& inner) { ApplyChildren(plan, element, inner); });
    } else if (element.name == "in") {
        NodePlan& target = *PlaceAt(plan, scope.Substitute(element.attributes["path"])).plan;
        const std::string contentPath = target.contentPath;
        // The path "." means the plan itself, so its content path is lifted for the moment and the
        // children land directly on it. Any other target keeps its path and receives them in its
        // content.
        if (&target == &plan) target.contentPath.clear();
        ApplyElement(target, element, {}, scope, {});
        target.contentPath = contentPath;
    } else if (element.name == "remove") {
        const auto [parent, target] = PlaceAt(plan, scope.Substitute(element.attributes["path"]));
        // The root has no parent and is left as it is. The plan lies in its parent's contiguous
        // list, so the pointer difference is its index.
        if (parent) parent->children.RemoveAt(target - parent->children.data());
    } else {
        NodePlan child = PlanNode(element, scope);
        NodePlan* holder = &plan;
        // The node that a content path leads to may come from a template with a content path of
        // its own, so this goes on until one takes children directly.
        while (!holder->contentPath.empty() && holder->contentPath != ".")
            holder = PlaceAt(*holder, Data(holder->contentPath).At(element.attributes.where)).plan;
        holder->children.push_back(std::move(child));
    }
}

List<Planner::Attribute> Planner::AttributesOf(const XmlElement& element, const Scope& scope) {
    List<Attribute> attributes;
    for (const Data& name : Evaluated(element, "style", scope).AsList()) {
        const auto style = library.Styles().find(name.AsText());
        if (style == library.Styles().end() || style->second == &element) name.Expected("the name of a style");
        for (Attribute& attribute : AttributesOf(*style->second, library.Values()))
            attributes.push_back({std::move(attribute.name), std::move(attribute.value), true});
    }
    // Follows the styles, so that when the attributes are applied in order the element's own value
    // replaces a style's.
    for (const auto& [name, value] : element.attributes.Members())
        if (!IsDirective(element, name)) attributes.push_back({name, scope.Substitute(value)});
    return attributes;
}

void Planner::ApplyAttribute(NodePlan& plan, const Attribute& attribute) {
    const auto& [name, value, isFromStyle, isParameter] = attribute;
    if (name == "name") return Read(value, plan.name);
    if (name == "tag") return Read(value, plan.tag);
    if (name == "layer") return Read(value, plan.layer);
    if (name == "position") return Read(value, plan.position);
    if (name == "rotation") return Read(value, plan.rotation);
    if (name == "scale") return Read(value, plan.scale);
    if (name == "hidden") return Read(value, plan.isHidden);

    List<std::string> classes;
    for (ComponentPlan& component : plan.components) {
        // The first component with such a field takes the value, and later ones that have it too
        // are left alone.
        if (component.info->FindField(name)) return component.fields.Set(name, value);
        classes.push_back(component.info->name);
    }
    // One style may dress several kinds of node, so what does not fit is passed over.
    if (!isFromStyle)
        value.Fail(fmt::format("\"{}\" is neither a parameter nor a field of this node's components ({})", name,
                               Join(classes, ", ")));
}

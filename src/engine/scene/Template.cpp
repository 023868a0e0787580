/*
 * Makes node trees from plans in two passes: Build creates the nodes and components, then
 * ReadFields fills in the components' fields. Create does both and then applies the authored
 * visibility, while CreateHidden leaves showing to the caller. Nodes keep a pointer to their plan,
 * so a plan must outlive the nodes made from it.
 */
#include "engine/scene/Template.h"

#include "base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/NodeLibrary.h"
#include "engine/scene/Scene.h"

Template Template::Of(const Node& node) {
    if (!node.plan) throw std::logic_error(node.Path() + " was not made from data");
    Template result(node.plan->name);
    // Keeps the plan itself, since the node may be a child or an inline element whose name no
    // template has.
    result.plan = node.plan;
    return result;
}

Template Template::FromXml(const std::string& xml) {
    Template result;
    result.plan = &NodeLibrary::Get().PlanOf(XmlElement::Parse(xml, "(inline)"));
    result.name = result.plan->name;
    return result;
}

const NodePlan& Template::Plan() const {
    // Without a plan of its own, a template is looked up by name at each call, so a wrong name
    // shows up here and not on construction.
    return plan ? *plan : NodeLibrary::Get().TemplatePlan(name);
}

Ref<Node> Template::Create(Ref<Node> parent) const {
    const Ref<Node> root = CreateHidden(parent);
    root->SetShown(!root->plan->isHidden);
    return root;
}

Ref<Node> Template::Create(Vec3 position, Quat rotation, Ref<Node> parent) const {
    const Ref<Node> root = CreateHidden(parent);
    // Placed before it is shown, so the first callbacks already see the final position and
    // rotation.
    root->SetPosition(position);
    root->SetRotation(rotation);
    root->SetShown(!root->plan->isHidden);
    return root;
}

Ref<Node> Template::CreateHidden(Ref<Node> parent) const {
    Node& root = Build(Plan(), parent.Get());
    ReadFields(root);
    return &root;
}

// The root is left hidden, so no callback runs yet.
Node& Template::Build(const NodePlan& plan, Node* parent) {
    Node& node = Scene::Get().MakeHiddenNode(plan.name, parent);
    node.plan = &plan;
    node.tag = plan.tag;
    node.layer = plan.layer;
    node.local = {plan.position, plan.rotation, plan.scale};
    // `create` returns an Object, and the cast to Component is unchecked. A plan may therefore
    // list just classes that derive from Component and can be constructed, as `create` is null for
    // the others.
    for (const ComponentPlan& component : plan.components)
        node.Attach(std::unique_ptr<Component>(static_cast<Component*>(component.info->create().release())))
            ->SetEnabled(component.isEnabled);
    // Sets the flag directly on each child. The top node's own flag is left to the caller, which
    // keeps the whole tree inactive until then.
    for (const NodePlan& child : plan.children) Build(child, &node).isShown = !child.isHidden;
    return node;
}

// A second pass, so that a field can point at any node of the tree. A faulty field is logged and keeps its default.
void Template::ReadFields(Node& node) {
    if (!node.plan) return;
    const ReadingOn reading(&node);
    // Plans and components are matched by position, which holds because Build attaches them in
    // plan order. Nothing may remove or reorder components or children between the two passes.
    for (int index = 0; index < node.plan->components.Count(); ++index) {
        const ComponentPlan& plan = node.plan->components[index];
        Object* component = node.components[index].get();
        for (const auto& [name, value] : plan.fields.Members()) {
            // Caught per field, so one bad value does not keep the remaining fields from being
            // read.
            try {
                plan.info->FindField(name)->read(component, value);
            } catch (const std::exception& error) {
                Log::Error("{} (in {}.{})", error.what(), plan.info->name, name);
            }
        }
    }
    for (int index = 0; index < node.plan->children.Count(); ++index) ReadFields(*node.children[index]);
}

void Read(const Data& data, Template& value) {
    value = Template(ReadAssetName(AssetKind::Template, data));
}

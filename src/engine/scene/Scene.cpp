/*
 * Runs the node tree: it calls component callbacks, destroys nodes in batches at the end of a
 * frame, and exchanges one scene for the next. A requested scene is built under a separate staging
 * node, one top-level child per EndFrame, and moves out of it in SwitchTo once it is released.
 * Nodes to destroy gather in `doomed` and components to start in `unstarted`; both lists are
 * exchanged for empty ones before they are walked, so a callback can add to them. EndFrame
 * destroys first, then works on the pending load.
 */
#include "engine/scene/Scene.h"

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/scene/NodeLibrary.h"
#include "engine/time/Scheduler.h"

namespace {

int IndexOf(const XmlElement& scene) {
    const Data* index = scene.attributes.Find("index");
    return index ? index->AsInt() : -1;
}

}  // namespace

float SceneLoad::Progress() const {
    // Both counts are raised by one, so a plan with no children gives 0.9 instead of dividing by
    // zero. With four children the value goes from 0.9 * 1/5 = 0.18 to 0.9 * 5/5 = 0.9.
    return Built * (static_cast<float>(builtCount + 1) / static_cast<float>(plan->children.Count() + 1));
}

bool SceneLoad::IsReady() const {
    return builtCount == plan->children.Count();
}

Scene::Scene() : root(new Node("", nullptr, 0)) {
    root->Show();
}

Scene::~Scene() = default;

Scene& Scene::Get() {
    return *Engine::Get().scene;
}

Node& Scene::Root() {
    return *Get().root;
}

const std::string& Scene::CurrentName() {
    return Get().currentName;
}

int Scene::CurrentIndex() {
    return Get().currentIndex;
}

int Scene::LoadCount() {
    return Get().loadCount;
}

std::string Scene::NameOf(int index) {
    for (const auto& [name, scene] : NodeLibrary::Get().Scenes())
        if (IndexOf(*scene) == index) return name;
    Data(index).Expected("the index of a scene");
}

std::shared_ptr<SceneLoad> Scene::LoadHeld(const std::string& name) {
    auto load = std::make_shared<SceneLoad>();
    load->name = name;
    // Looked up before the pending load is touched, so an exception here leaves the earlier
    // request in place.
    load->plan = &NodeLibrary::Get().ScenePlan(name);
    load->staging.reset(new Node("", nullptr, 0));
    // A caller may still hold the replaced load. It loses its nodes, but Progress goes on working,
    // since that reads just the plan and the count.
    if (Get().pending) Get().pending->staging.reset();
    return Get().pending = load;
}

Ref<Node> Scene::CreateHidden(const std::string& name) {
    Node& node = Template::Build(NodeLibrary::Get().ScenePlan(name), nullptr);
    Template::ReadFields(node);
    return &node;
}

Node& Scene::MakeHiddenNode(std::string name, Node* parent) {
    // Ids count up from 1; the root and the staging nodes have 0.
    return *new Node(std::move(name), parent ? parent : root.get(), ++lastId);
}

void Scene::Enlist(Component& component) {
    if (!component.isStarted) unstarted.push_back(&component);
    // A component can be enlisted again while it is still listed. The isInLoop flag keeps it from
    // entering a loop twice; for `unstarted`, the isStarted check in RunStarts does the same job.
    for (int loop = 0; loop < Component::LoopCount; ++loop)
        if (!component.skipsLoop[loop] && !std::exchange(component.isInLoop[loop], true))
            loops[loop].push_back(&component);
}

void Scene::RunStarts() {
    // An OnStart may enlist more components, and the outer loop starts those in the same call. A
    // hidden component is dropped unstarted, so a later Enlist can queue it again.
    while (!unstarted.empty())
        for (const Ref<Component> component : std::exchange(unstarted, {}))
            if (component && component->isShowing && !std::exchange(component->isStarted, true))
                component->Guard([&] { component->OnStart(); });
}

void Scene::RunLoop(Component::Loop loop, void (Component::*callback)()) {
    RunStarts();
    List<Ref<Component>>& members = loops[loop];
    // The count is taken beforehand, so members that a callback adds wait for the next run.
    // Indexing stays valid when such an addition makes the list reallocate.
    for (int index = 0, count = members.Count(); index < count; ++index)
        if (Component* component = members[index].Get(); component && component->isShowing && component->isStarted)
            component->Guard([&] { (component->*callback)(); });
    // Removal waits until the callbacks are done, so that indices hold. Clearing isInLoop for a
    // hidden component lets Enlist add it again later.
    std::erase_if(members, [&](const Ref<Component>& component) {
        if (component) component->isInLoop[loop] = component->isShowing && !component->skipsLoop[loop];
        return !component || !component->isInLoop[loop];
    });
}

void Scene::SendBackground(bool isInBackground) {
    for (Component* component : root->ComponentsBelow(Hidden::Skip))
        if (component->isShowing) component->Guard([&] { component->OnBackground(isInBackground); });
}

void Scene::EndFrame() {
    DestroyDoomed();
    if (!pending) return;
    // `pending` is emptied first, so a load requested by a callback during the switch becomes the
    // next one. The temporary pointer keeps the old load alive until SwitchTo returns.
    if (pending->isReleased)
        SwitchTo(*std::exchange(pending, {}));
    else if (!pending->IsReady())
        BuildNextPart(*pending);
}

// Every callback of a batch runs before any of its nodes is gone, so OnDestroy can still reach its neighbours.
void Scene::DestroyDoomed() {
    Scheduler& scheduler = Scheduler::Get();
    while (!doomed.empty()) {
        const List<Ref<Node>> batch = std::exchange(doomed, {});
        for (const Ref<Node>& node : batch)
            if (node) node->Hide();
        // Clearing isCreated limits OnDestroy to one call, even when a node and its ancestor are
        // in the same batch.
        for (const Ref<Node>& node : batch)
            for (Component* component : node ? node->ComponentsBelow(Hidden::Include) : List<Component*>())
                if (std::exchange(component->isCreated, false)) component->Guard([&] { component->OnDestroy(); });
        // Fibers are stopped and swept before the nodes are deleted, because locals in their
        // frames may still refer to those nodes.
        for (const Ref<Node>& node : batch)
            for (Component* component : node ? node->ComponentsBelow(Hidden::Include) : List<Component*>())
                for (const auto& fiber : component->fibers) fiber->Stop();
        scheduler.Sweep();
        for (const Ref<Node>& node : batch) delete node.Get();
    }
    // Also frees fibers that ended on their own in a frame where nothing was destroyed.
    scheduler.Sweep();
}

void Scene::DestroyEverything() {
    // Repeated because an OnDestroy may create new nodes below the root.
    while (root->ChildCount() > 0) {
        root->DestroyChildren();
        DestroyDoomed();
    }
    if (pending) std::exchange(pending, {})->staging.reset();
}

void Scene::BuildNextPart(SceneLoad& load) {
    Template::Build(load.plan->children[load.builtCount++], load.staging.get());
}

void Scene::SwitchTo(SceneLoad& load) {
    while (!load.IsReady()) BuildNextPart(load);
    for (Node* node : root->children)
        if (!node->isKept) node->Destroy();
    // Done before the name and index change, so OnDestroy in the old scene still reads its own
    // CurrentName.
    DestroyDoomed();
    Log::Debug("scene {}", load.name);
    currentName = load.name;
    currentIndex = IndexOf(*NodeLibrary::Get().Scenes().at(load.name));
    ++loadCount;

    // A copy, since SetParent changes the staging node's list while the nodes are moved.
    const List<Node*> nodes = load.staging->children;
    for (Node* node : nodes) node->SetParent({});
    load.staging.reset();
    // Fields are read once the whole scene is in place, so a path can lead from one top-level node
    // to another.
    for (Node* node : nodes) Template::ReadFields(*node);
    List<Component*> components;
    for (Node* node : nodes) {
        node->isShown = !node->plan->isHidden;
        node->SpreadActivity(components);
    }
    // Two passes, so that every component collected has been through CreateOnce before the first
    // RefreshShown.
    for (Component* component : components) component->CreateOnce();
    for (Component* component : components) component->RefreshShown();
}

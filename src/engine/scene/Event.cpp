/*
 * Turns the bindings written in data into calls on nodes and components, and runs them beside the
 * listeners added by code. Read only splits the text; Resolve looks up the target at each firing,
 * so a binding follows changes in the tree. CheckBindings takes the same path but drops the
 * resulting call.
 */
#include "engine/scene/Event.h"

#include "base/Format.h"
#include "base/Log.h"
#include "engine/scene/Component.h"

namespace {

const OperationInfo* OperationOf(const Component& component, std::string_view name) {
    const ClassInfo* info = ClassInfo::Of(component);
    return info ? info->FindOperation(name) : nullptr;
}

Component* FirstBelow(const Node& node, const ClassInfo& info) {
    for (Component* component : node.ComponentsBelow(Hidden::Include))
        if (info.isInstance(*component)) return component;
    return nullptr;
}

// On the node or an ancestor if possible, and otherwise in the smallest subtree around it that has one.
Component* Nearest(Node& node, const ClassInfo& info) {
    // Parent() is empty just below the scene's root, so this climb leaves out the root's own
    // components.
    for (Ref<Node> ancestor = &node; ancestor; ancestor = ancestor->Parent())
        for (const auto& component : ancestor->Components())
            if (info.isInstance(*component)) return component.get();
    // FindNode("..") does reach the root, so the last subtree tried is the whole scene, hidden
    // nodes included.
    for (Ref<Node> ancestor = &node; ancestor; ancestor = ancestor->FindNode(".."))
        if (Component* found = FirstBelow(*ancestor, info)) return found;
    return nullptr;
}

void RunLogged(const Ref<Object>& owner, const std::function<void()>& code) {
    try {
        code();
    } catch (const std::exception& error) {
        if (const Ref<Component> component = owner.As<Component>()) return component->LogFailure(error);
        const Ref<Node> node = owner.As<Node>();
        Log::Error("{}: {}", node ? node->Path() : "listener", error.what());
    }
}

}  // namespace

// Adding again moves the owner's listener to the end of the order.
void Event::Add(Ref<Object> owner, std::function<void()> listener) {
    Remove(owner);
    listeners.push_back({owner, std::move(listener)});
}

// Entries whose owner is gone are cleared out along the way.
void Event::Remove(Ref<Object> owner) {
    std::erase_if(listeners, [&](const Listener& listener) { return !listener.owner || listener.owner == owner; });
}

void Event::Fire(const Data& value) const {
    // The code called may add or remove listeners, or read new bindings, so the loops run over a
    // copy. A listener removed during the firing is still called if its owner lives.
    const Event snapshot = *this;
    // Resolving inside RunLogged means that a binding that fails is logged and the next ones still
    // run.
    for (const Binding& binding : snapshot.bindings)
        RunLogged(snapshot.sender, [&] { Resolve(binding, *snapshot.sender, value)(); });
    for (const Listener& listener : snapshot.listeners)
        if (listener.owner) RunLogged(listener.owner, listener.call);
}

void Event::CheckBindings() const {
    for (const Binding& binding : bindings) Resolve(binding, *sender, {});
}

std::function<void()> Event::Resolve(const Binding& binding, Node& sender, const Data& value) {
    const auto fail = [&](const std::string& message) { return AssetError(binding.where, message); };
    const ReadingOn reading(&sender);
    // With a leading "?" a missing target is no error: the call does nothing, and CheckBindings
    // accepts it.
    const bool isOptional = binding.path.starts_with('?');
    const Ref<Node> target = binding.path.empty() ? &sender : Read<Ref<Node>>(Data(binding.path).At(binding.where));
    if (isOptional && !target) return [] {};

    if (binding.className.empty()) {
        if (binding.operation == "Show") return [=] { target->Show(); };
        if (binding.operation == "Hide") return [=] { target->Hide(); };
        if (binding.operation == "SetShown") return [=] { target->SetShown(value.AsBool()); };
        throw fail("expected Class.Operation, Show, Hide or SetShown, found \"" + binding.operation + "\"");
    }
    const ClassInfo* info = ClassInfo::Find(binding.className);
    if (!info) throw fail("there is no class " + binding.className);
    // Without a path the search spreads outwards from the sender. With one it stays in the
    // target's subtree.
    Component* component = binding.path.empty() ? Nearest(sender, *info) : FirstBelow(*target, *info);
    if (!component) throw fail(fmt::format("there is no {} for {} to call", binding.className, sender.Path()));
    const OperationInfo* operation = info->FindOperation(binding.operation);
    if (!operation) throw fail(fmt::format("{} has no operation {}", binding.className, binding.operation));

    // After Fire(3), "Shop.Buy" gets 3 but "Shop.Buy(2)" gets 2. A null value is not passed on.
    const List<Data> arguments = binding.arguments.empty() && !value.IsNull() ? List<Data>{value} : binding.arguments;
    // Holds the component as a bare pointer and the sender by reference, so call it at once and do
    // not store it.
    return [=, &sender] { operation->call(static_cast<Object*>(component), arguments, &sender); };
}

// "Menus/Help:Shop.Buy(2)" gives path "Menus/Help", class "Shop", operation "Buy" and argument
// "2". The arguments are cut off first, so that a dot or colon in one, as in 0.5, is not taken for
// a separator.
Event::Binding Event::Parse(std::string_view text, Where where) {
    Binding binding{.where = where};
    if (const auto open = text.find('('); open != std::string_view::npos) {
        if (!text.ends_with(')')) throw AssetError(where, fmt::format("expected a closing ) in \"{}\"", text));
        for (const std::string& argument : Split(text.substr(open + 1, text.size() - open - 2), ','))
            binding.arguments.push_back(Data(std::string(Trimmed(argument))).At(where));
        text = text.substr(0, open);
    }
    // Without the separator it returns an empty string and leaves the text alone, so a plain
    // "Show" ends up as the operation.
    const auto takeUpTo = [&](char separator) {
        const auto at = text.find(separator);
        return at == std::string_view::npos ? "" : std::string(std::exchange(text, text.substr(at + 1)).substr(0, at));
    };
    binding.path = takeUpTo(':');
    binding.className = takeUpTo('.');
    binding.operation = text;
    return binding;
}

// Replaces the bindings but keeps the listeners. Splitting at ";" comes first, so no argument can
// contain one.
void Read(const Data& data, Event& event) {
    event.sender = ReadingOn::Current();
    event.bindings.clear();
    for (const std::string& text : Split(data.AsText(), ';'))
        if (!Trimmed(text).empty()) event.bindings.push_back(Event::Parse(Trimmed(text), data.where));
}

bool CallOperation(Node& node, std::string_view name, const List<Data>& arguments) {
    bool wasCalled = false;
    // Goes by index and asks for the count each time, because an operation may add components to
    // this node.
    for (int index = 0; index < node.Components().Count(); ++index) {
        Component& component = *node.Components()[index];
        const OperationInfo* operation = OperationOf(component, name);
        if (!operation) continue;
        component.Guard([&] { operation->call(static_cast<Object*>(&component), arguments, &node); });
        wasCalled = true;
    }
    return wasCalled;
}

bool HasOperation(const Node& node, std::string_view name) {
    return std::ranges::any_of(node.Components(), [&](const auto& component) { return OperationOf(*component, name); });
}

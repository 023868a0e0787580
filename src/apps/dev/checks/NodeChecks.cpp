/*
 * Launches the game anew for each scene, builds that scene hidden, and tests its event bindings
 * and then its animation clips. A template gets the clip test alone, and only when a name check
 * asks about it. A binding that fails is logged and the walk goes on.
 */
#include "apps/dev/Playthrough.h"
#include "apps/dev/Registry.h"
#include "base/Log.h"
#include "engine/animation/Animator.h"
#include "engine/scene/NodeLibrary.h"
#include "engine/scene/Scene.h"

namespace {

void CheckBindings(const Node& root) {
    for (Component* component : root.ComponentsBelow(Hidden::Include)) {
        for (const FieldInfo& field : ClassInfo::Of(*component)->fields) {
            // A field without an address getter cannot be reached, so it is passed over. The type
            // test is what makes the cast to Event below valid.
            if (*field.type != typeid(Event) || !field.address) continue;
            // Caught for each field, so one broken binding does not hide those after it.
            try {
                static_cast<Event*>(field.address(static_cast<Object*>(component)))->CheckBindings();
            } catch (const AssetError& error) {
                Log::Error("{}", error.what());
            }
        }
    }
}

void CheckClips(const Node& root) {
    for (const Ref<Animator>& animator : root.GetAllInChildren<Animator>(Hidden::Include))
        animator->Guard([&] { animator->CheckBindings(); });
}

const Check scenes("scenes", "Every scene's fields, paths, bindings and clip events.", [](Playthrough& play) {
    for (const auto& [name, element] : NodeLibrary::Get().Scenes()) {
        play.Launch();
        const Ref<Node> scene = Scene::CreateHidden(name);
        CheckBindings(*scene);
        CheckClips(*scene);
    }
});

// A template that a field names is made at run time, so it must stand on its own; its bindings need not.
const NameCheck templates(AssetKind::Template, [](const std::string& name) {
    // An unknown name is answered here, before a template of that name would be made.
    if (!NodeLibrary::Get().Templates().contains(name)) return false;
    CheckClips(*Template(name).CreateHidden());
    return true;
});

}  // namespace

/*
 * Reads the catalogs of materials, effects and portraits entry by entry, so that a faulty one is
 * logged here and not first met while playing. CheckEach walks a catalog and turns exceptions into
 * log lines, so its callbacks need no handling of their own. A separate name check looks effects
 * up in their catalog.
 */
#include "apps/dev/Registry.h"
#include "base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/render/DrawList.h"
#include "engine/render/Effect.h"
#include "engine/render/Portrait.h"
#include "engine/render/Shader.h"

namespace {

void CheckEach(const std::string& folder,
               const std::function<void(const std::string& name, const Data& entry)>& check) {
    for (const auto& [name, entry] : Assets::Catalog(folder).Entries()) {
        // The try lies inside the loop, so an entry that throws ends only its own test and the
        // next one still runs.
        try {
            check(name, entry);
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
        }
    }
}

void CheckMaterial(const std::string& name, const Data& entry) {
    const Material& material = Material::Named(name);
    const Shader& shader = material.GetShader();
    for (const std::string& file : {shader.vertex, shader.fragment})
        if (!Assets::Exists("shaders/" + file)) entry.Fail("there is no shaders/" + file);
    if (const Data* textures = entry.Find("textures"))
        for (const auto& [slot, texture] : textures->Members())
            if (!Assets::Exists("textures/" + texture.AsText() + ".svg")) texture.Expected("a picture in textures");
}

const NameCheck effectNames(AssetKind::Effect,
                            [](const std::string& name) { return Assets::Catalog("effects").Find(name) != nullptr; });

const Check looks("looks", "Reads every material, effect and portrait", [](Playthrough&) {
    CheckEach("materials", CheckMaterial);
    // The result is dropped: looking the effect up is the whole test, and an exception is what
    // fails it.
    CheckEach("effects", [](const std::string& name, const Data&) { Effect::Named(name); });
    CheckEach("portraits", [](const std::string& name, const Data&) {
        DrawList list;
        // Composes into a list that is then discarded, so that errors which arise only while
        // composing are found too.
        Portrait::Named(name).Compose(list, 1);
    });
});

}  // namespace

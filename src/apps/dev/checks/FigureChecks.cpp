/*
 * Loads every model and animator in the catalogs to bring broken ones to light, and lets other
 * checks ask whether a model's name exists.
 */
#include "apps/dev/Registry.h"
#include "base/Log.h"
#include "engine/animation/Machine.h"
#include "engine/assets/Assets.h"
#include "engine/model/Model.h"

namespace {

// Catches the error inside the loop, so one broken asset is logged by name and the rest are still
// tried.
template <class Asset>
void LoadAll(const char* catalog) {
    for (const auto& [name, entry] : Assets::Catalog(catalog).Entries()) {
        try {
            Asset::Named(name);
        } catch (const AssetError& error) {
            Log::Error("{} (in \"{}\")", error.what(), name);
        }
    }
}

const Check models("models", "Every model, with its parts, colours and bones.",
                   [](Playthrough&) { LoadAll<Model>("models"); });

const Check animators("animators", "Every animator, with its clips and poses.",
                      [](Playthrough&) { LoadAll<Machine>("animators"); });

// Looks only in the catalog and loads nothing.
const NameCheck modelNames(AssetKind::Model,
                           [](const std::string& name) { return Assets::Catalog("models").Find(name) != nullptr; });

}  // namespace

/*
 * Finds and reads the game's files across a list of root folders, the main one first. Each name is
 * resolved through PathOf, where the first root that has the file wins. Catalogs are built from
 * all JSON files of a folder and kept for the whole run, so a root added after a catalog was
 * loaded adds nothing to it.
 */
#include "engine/assets/Assets.h"

#include <fstream>
#include <mutex>
#include <sstream>

#include "base/Log.h"

namespace fs = std::filesystem;

namespace {

fs::path FindRoot() {
    // For a program at /usr/bin/game the prefix is /usr: one step up drops the file name, the next
    // the folder.
    const fs::path prefix = fs::canonical("/proc/self/exe").parent_path().parent_path();
    const fs::path installed = prefix / "share/zorvek/assets";
    return fs::exists(installed) ? installed : prefix / "assets";
}

List<fs::path>& Roots() {
    static List<fs::path> roots{FindRoot()};
    return roots;
}

Catalog LoadCatalog(const std::string& folder) {
    List<std::string> names = Assets::Files(folder, ".json");
    if (Assets::Exists(folder + ".json")) names.push_back(folder + ".json");
    List<Data> files;
    for (const std::string& name : names) {
        try {
            Data file = Assets::ReadJson(name);
            if (!file.IsMap()) file.Expected("an object of named entries");
            files.push_back(std::move(file));
        } catch (const AssetError& error) {
            // A broken file costs only its own entries; the others still load.
            Log::Error("{}", error.what());
        }
    }
    return {folder, files};
}

}  // namespace

const fs::path& Assets::Root() {
    return Roots().front();
}

void Assets::AddRoot(const fs::path& folder) {
    if (!Roots().Contains(folder)) Roots().push_back(folder);
}

bool Assets::Exists(const std::string& name) {
    return fs::exists(PathOf(name));
}

fs::path Assets::PathOf(const std::string& name) {
    for (const fs::path& root : Roots())
        if (fs::exists(root / name)) return root / name;
    // A file that is nowhere gets its path in the main root, which gives ReadFile a path to name
    // in its error.
    return Root() / name;
}

List<std::string> Assets::Files(const std::string& folder, const std::string& extension) {
    List<std::string> names;
    for (const fs::path& root : Roots()) {
        if (!fs::is_directory(root / folder)) continue;
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(root / folder))
            if (file.path().extension() == extension) names.push_back(file.path().lexically_relative(root));
    }
    // Directories are walked in no fixed order, so sorting keeps the result the same on each run.
    std::ranges::sort(names);
    return names;
}

std::string Assets::ReadFile(const std::string& name) {
    const std::ifstream file(PathOf(name), std::ios::binary);
    if (!file) throw AssetError({}, "cannot read " + PathOf(name).string());
    return (std::ostringstream() << file.rdbuf()).str();
}

Data Assets::ReadJson(const std::string& name) {
    return Data::FromJson(ReadFile(name), "assets/" + name);
}

XmlElement Assets::ReadXml(const std::string& name) {
    return XmlElement::Parse(ReadFile(name), "assets/" + name);
}

const Catalog& Assets::Catalog(const std::string& folder) {
    static std::mutex mutex;
    // A map doesn't move its elements when it grows, so references handed out earlier stay valid.
    static std::map<std::string, ::Catalog> catalogs;
    // Held while loading, so that a folder is loaded once even if two threads ask. LoadCatalog
    // must therefore not call this function, as the mutex can't be locked twice by one thread.
    const std::scoped_lock lock(mutex);
    const auto found = catalogs.find(folder);
    return found != catalogs.end() ? found->second : catalogs.emplace(folder, LoadCatalog(folder)).first->second;
}

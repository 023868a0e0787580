/*
 * Gathers two kinds of pages in one map, registered ones and play scripts from a folder, and draws
 * those whose names begin with PAGE. Each page gets its own Playthrough and its own picture
 * folder, so none depends on another.
 */
#include "apps/dev/Script.h"
#include "engine/assets/Assets.h"

namespace fs = std::filesystem;

namespace {

int WriteGallery(const ToolOptions& options) {
    std::map<std::string, std::function<void(Playthrough&)>> pages;
    for (const auto& [name, page] : GalleryPage::All())
        pages[name] = [page](Playthrough& play) {
            play.Launch();
            page->run(play);
        };
    // A script is named after its file without the extension, and replaces a registered page of
    // the same name.
    for (const fs::path& script : fs::directory_iterator(Assets::Root().parent_path() / "tests/play/gallery"))
        if (script.extension() == ".play") pages[script.stem()] = [=](Playthrough& play) { RunScript(play, script); };

    for (const auto& [name, draw] : pages) {
        if (!name.starts_with(options.Get("PAGE"))) continue;
        Playthrough play({.pictures = fs::path(options.Get("DIR")) / name, .language = options.Get("--language")});
        draw(play);
        fmt::print("{}\n", name);
    }
    return 0;
}

const Tool gallery("gallery DIR [PAGE] [--language NAME]", "Writes a picture of every screen, model and map",
                   WriteGallery);

}  // namespace

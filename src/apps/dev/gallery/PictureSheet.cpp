// A contact sheet of the pictures that screens can show.
#include <regex>

#include "apps/dev/Playthrough.h"
#include "apps/dev/Registry.h"
#include "base/Format.h"
#include "engine/assets/Assets.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/paint/Pictures.h"

namespace {

// Registers a tool that draws pictures into one captioned grid: PicturesMatching gathers the names
// that fit the pattern, and DrawSheet builds a canvas from them, captures the rendered screen and
// saves it as a PNG.
const NameCheck pictureNames(AssetKind::Picture, Pictures::Exists);

List<std::string> PicturesMatching(const std::regex& pattern) {
    constexpr std::string_view Folder = "icons/", Extension = ".svg";
    List<std::string> names;
    for (const std::string& file : Assets::Files("icons", ".svg"))
        names.push_back(file.substr(Folder.size(), file.size() - Folder.size() - Extension.size()));
    for (const auto& [name, entry] : Assets::Catalog("pictures").Entries()) names.push_back(name);
    // The pattern may match any part of a name, so "arm" keeps "alarm" too unless it is anchored.
    std::erase_if(names, [&](const std::string& name) { return !std::regex_search(name, pattern); });
    return names;
}

int DrawSheet(const ToolOptions& options) {
    const List<std::string> names = PicturesMatching(std::regex(options.Get("REGEX")));
    Playthrough play;
    play.Launch();
    play.UseDisplay();
    // Doubled braces come out of the formatting as {value}, for the repeat to fill. Fifty names
    // give ten columns, the root of 100.
    Template::FromXml(fmt::format(R"(
        <canvas><image size="fill" background="#141b33" flow="grid" columns="{}" gap="4" padding="4">
          <repeat values="{}">
            <column size="fill" gap="0">
              <image size="fill" picture="{{value}}"/><text text="{{value}}" font-size="11" wrap="false"/>
            </column>
          </repeat>
        </image></canvas>)",
                                  CeilToInt(std::sqrt(float(names.Count()) * 2)), Join(names, " ")))
        .Create();
    Engine::Use<Renderer>().Capture().SavePng(options.Get("FILE"));
    return 0;
}

const Tool sheet("pictures REGEX FILE", "Draws the drawings and layered pictures whose names match.", DrawSheet);

}  // namespace

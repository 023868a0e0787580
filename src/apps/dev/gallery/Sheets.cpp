// Contact sheets of models, portraits, clips, effects and templates: a row of pictures for each name.
#include <fmt/format.h>

#include <regex>

#include "apps/dev/Playthrough.h"
#include "apps/dev/Registry.h"
#include "engine/animation/Clip.h"
#include "engine/assets/Assets.h"
#include "engine/model/Model.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Effect.h"
#include "engine/render/Portrait.h"
#include "engine/render/Renderer.h"
#include "engine/scene/NodeLibrary.h"

namespace {

// Pictures named assets as square cells and pastes them into PNG pages. The sheet tool
// (WriteSheet) and the gallery pages (WritePages) both go through CellsOf, which finds the names
// that match, hands each to the row maker of its kind and joins the rows into one flat list.
// LayOut then places the cells by their index alone, so the column count decides whether a name's
// frames stay on one line. Models, portraits and clips are posed through a Portrait, while effects
// and templates are live nodes that MomentsOf photographs as the game runs.
constexpr uint8_t Backdrop[] = {62, 68, 92};

// Filled by position in places, so the order of the first fields matters: {"effects", 5} sets the
// kind and five frames and leaves the rest at their defaults.
struct Sheet {
    std::string kind;
    int frames = 1;  // for each name
    int size = 256;
    // Only a guide for WriteSheet's choice of columns; WritePages has a fixed page width of its
    // own.
    int width = 1536;
    std::string models{};  // the figure that plays a clip or wears an effect
    float height = 9;      // of what is seen of an effect or a template
    int pitch = 10;
    int yaw = 25;
};

Bitmap Photograph(const DrawList& list, const Sheet& sheet) {
    return Engine::Use<Renderer>().Photograph(list, sheet.size, sheet.size);
}

Bitmap Photograph(const Portrait& portrait, const Sheet& sheet) {
    DrawList list;
    portrait.Compose(list, 1);
    return Photograph(list, sheet);
}

List<Bitmap> ModelRow(Playthrough&, const Sheet& sheet, const std::string& name) {
    Portrait portrait;
    // The name and the sheet's models are read as one list, so those models appear together with
    // each named one.
    portrait.models = Read<List<ModelName>>(Data(name + " " + sheet.models));
    portrait.pitch = float(sheet.pitch);
    List<Bitmap> row;
    for (int frame = 0; frame < sheet.frames; ++frame) {
        // Splits a full turn evenly: four frames from a yaw of 25 look from 25, 115, 205 and 295
        // degrees.
        portrait.yaw = float(sheet.yaw) + 360.0f * float(frame) / float(sheet.frames);
        row.push_back(Photograph(portrait, sheet));
    }
    fmt::print("({} triangles) ", Model::Named(name).mesh.TriangleCount());
    return row;
}

List<Bitmap> PortraitRow(Playthrough&, const Sheet& sheet, const std::string& name) {
    return {Photograph(Portrait::Named(name), sheet)};
}

List<Bitmap> ClipRow(Playthrough&, const Sheet& sheet, const std::string& name) {
    Portrait portrait;
    portrait.models = Read<List<ModelName>>(Data(sheet.models));
    portrait.clip = name;
    // The first model alone sets the framing, so the sheet must name at least one. The camera aims
    // at the middle of its box, and a diagonal of 4 gives a height of 5.
    const Mesh& mesh = Model::Named(portrait.models[0]).mesh;
    portrait.target = (mesh.min + mesh.max) / 2.0f;
    portrait.height = Distance(mesh.min, mesh.max) * 1.25f;
    portrait.pitch = float(sheet.pitch);
    portrait.yaw = float(sheet.yaw);
    List<Bitmap> row;
    for (int frame = 0; frame < sheet.frames; ++frame) {
        // Stops one step short of the end, where a looping clip would repeat its first pose: six
        // frames of a 3 s clip fall at 0, 0.5, 1, 1.5, 2 and 2.5 s.
        portrait.time = Clip(name, portrait.GetCast()).length * float(frame) / float(sheet.frames);
        row.push_back(Photograph(portrait, sheet));
    }
    return row;
}

// Pictures a node on a floor, as the game's camera would see it, at moments that crowd towards the start.
List<Bitmap> MomentsOf(Playthrough& play, const Sheet& sheet, Node& subject, float seconds) {
    const Ref<Node> floor =
        Template::FromXml(R"(<node rotation="90 0 0" scale="400"><ModelRenderer model="quad" color="#2c3550"/></node>)")
            .Create();
    View view{.rotation = FromEuler({40, -sheet.yaw, 0}), .fieldOfView = 20, .aspect = 1};
    // Aims at a point a sixth of the height above the origin and backs away along the view by half
    // the height over the half extent. A height of 9 gives a point 1.5 up with 4.5 seen to either
    // side of it.
    view.eye = Axis::Up * (sheet.height / 6) - view.Forward() * (sheet.height / 2 / view.HalfExtent().y);
    List<Bitmap> row;
    const double start = Time::Now();
    for (int frame = 1; frame <= sheet.frames; ++frame) {
        // Dividing by one more than the frames leaves out the very end, and squaring the share
        // crowds the moments: three frames over 16 s have shares of 1/4, 1/2 and 3/4 and fall at
        // 1, 4 and 9 s.
        const float share = float(frame) / float(sheet.frames + 1);
        play.RunUntil([&] { return Time::Now() - start >= seconds * share * share; }, seconds);
        DrawList list;
        list.Begin(view);
        // Only these two roots are drawn, so whatever else the running scene holds stays out of
        // the picture.
        for (Node* root : {&subject, floor.Get()}) Drawable::DrawAll(*root, list);
        row.push_back(Photograph(list, sheet));
    }
    floor->Destroy();
    // The subject is used up here, so callers must not touch it after MomentsOf returns.
    subject.Destroy();
    play.RunFrame();
    return row;
}

List<Bitmap> EffectRow(Playthrough& play, const Sheet& sheet, const std::string& name) {
    const Effect& effect = Effect::Named(name);
    // With no model to wear it, the effect is raised by 0.6 above the origin; otherwise it shares
    // the model's origin.
    const Ref<Node> subject = Template::FromXml(fmt::format(R"(<node><ModelRenderer model="{}"/>
        <node position="0 {} 0"><Particles effect="{}"/></node></node>)",
                                                            sheet.models, sheet.models.empty() ? 0.6f : 0, name))
                                  .Create();
    // Covers whichever ends later: a duration of 2 and a longest life of 1.5 make 3.5 s, unless
    // the bursts end after that.
    return MomentsOf(play, sheet, *subject, std::max(effect.burstEnd, effect.duration + effect.longestLife));
}

List<Bitmap> TemplateRow(Playthrough& play, const Sheet& sheet, const std::string& name) {
    // Gives MomentsOf a single root to draw and destroy, whatever the template makes beneath it.
    const Ref<Node> holder = Node::Create("Sheet");
    Template(name).Create(holder)->Show();
    return MomentsOf(play, sheet, *holder, 1);
}

// Except for "templates", a key is also the name of the catalog that NamesOf reads, so a new kind
// needs a catalog of that name or a branch there.
const std::map<std::string, List<Bitmap> (*)(Playthrough&, const Sheet&, const std::string&)> RowMakers = {
    {"models", ModelRow},   {"portraits", PortraitRow}, {"clips", ClipRow},
    {"effects", EffectRow}, {"templates", TemplateRow},
};

List<std::string> NamesOf(const std::string& kind, const std::string& pattern) {
    List<std::string> names;
    if (kind == "templates")
        for (const auto& [name, element] : NodeLibrary::Get().Templates()) names.push_back(name);
    else
        for (const auto& [name, entry] : Assets::Catalog(kind).Entries()) names.push_back(name);
    // The whole name must match, unlike in the pictures tool: "wolf" does not take "wolf_big".
    std::erase_if(names, [wanted = std::regex(pattern)](const auto& name) { return !std::regex_match(name, wanted); });
    return names;
}

// Cells must share one size, since each is placed by its own width and height. In five columns,
// index 7 lands in column 2 of row 1, counting from 0.
Bitmap LayOut(const List<Bitmap>& cells, int columns, int width, int height) {
    Bitmap page(width, height);
    for (int index = 0; index < cells.Count(); ++index)
        page.Paste(cells[index], index % columns * cells[index].width, index / columns * cells[index].height);
    for (size_t index = 0; index < page.pixels.size(); index += Bitmap::Channels) {
        uint8_t* pixel = &page.pixels[index];
        // Blends by the pixel's alpha, which therefore may be overwritten only after all three
        // colours: a red of 162 at alpha 51 over 62 becomes (8262 + 12648) / 255 = 82.
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = (pixel[channel] * pixel[3] + Backdrop[channel] * (255 - pixel[3])) / 255;
        pixel[3] = 255;
    }
    return page;
}

// Prints each name as it goes, since the pictures carry no captions.
List<Bitmap> CellsOf(Playthrough& play, const Sheet& sheet, const std::string& pattern) {
    if (!RowMakers.contains(sheet.kind)) throw std::runtime_error("there are no sheets of " + sheet.kind);
    play.UseDisplay();
    List<Bitmap> cells;
    for (const std::string& name : NamesOf(sheet.kind, pattern)) {
        for (Bitmap& cell : RowMakers.at(sheet.kind)(play, sheet, name)) cells.push_back(std::move(cell));
        fmt::print("{}; ", name);
    }
    fmt::print("\n");
    // Comes before the cells are returned, so that logged errors stop the caller from saving a
    // sheet.
    Playthrough::ThrowOnLoggedErrors();
    return cells;
}

int WriteSheet(const ToolOptions& options) {
    Sheet sheet{options.Get("KIND")};
    const bool isSequence = sheet.kind == "effects" || sheet.kind == "clips";
    sheet.frames = options.GetInt("--frames", isSequence ? 6 : 1);
    sheet.size = options.GetInt("--size", sheet.size);
    sheet.models = options.Get("--models");
    sheet.height = float(options.GetInt("--height", int(sheet.height)));
    sheet.pitch = options.GetInt("--pitch", sheet.pitch);
    sheet.yaw = options.GetInt("--yaw", sheet.yaw);

    Playthrough play;
    play.Launch();
    const List<Bitmap> cells = CellsOf(play, sheet, options.Get("REGEX"));
    // Also keeps the column count above zero for the division below.
    if (cells.empty()) throw std::runtime_error("no name matches " + options.Get("REGEX"));
    // Columns come in whole names, so that no name's frames are split: at the default width and
    // size, four frames fit once into six places and give four columns. Eight frames still get one
    // name per row, wider than the guide.
    const int columns = std::min(cells.Count(), std::max(1, sheet.width / sheet.size / sheet.frames) * sheet.frames);
    const int rows = (cells.Count() + columns - 1) / columns;
    LayOut(cells, columns, columns * sheet.size, rows * sheet.size).SavePng(options.Get("PNG"));
    return 0;
}

void WritePages(Playthrough& play, Sheet sheet, const std::string& pattern = ".*", int columns = 5) {
    constexpr int Width = 1280, Height = 720, Rows = 3;
    const int cellsPerPage = columns * Rows;
    // The tighter direction decides: five columns give min(240, 256) = 240, six give min(240, 213)
    // = 213.
    sheet.size = std::min(Height / Rows, Width / columns);
    const List<Bitmap> cells = CellsOf(play, sheet, pattern);
    for (int first = 0; first < cells.Count(); first += cellsPerPage) {
        // The last page may hold fewer cells but keeps the full page size.
        const List<Bitmap> page(cells.begin() + first, cells.begin() + std::min(first + cellsPerPage, cells.Count()));
        LayOut(page, columns, Width, Height).SavePng(play.PicturePath(fmt::format("{:02}", first / cellsPerPage + 1)));
    }
}

const Tool sheet("sheet KIND REGEX PNG [--frames N] [--size N] [--models NAMES] [--height N] [--pitch N] [--yaw N]",
                 "Pictures the models, portraits, clips, effects or templates whose names match", WriteSheet);

const GalleryPage models("models", "Every model", [](Playthrough& play) { WritePages(play, {"models"}); });
const GalleryPage portraits("portraits", "Every portrait", [](Playthrough& play) { WritePages(play, {"portraits"}); });
// Ranks 0, 2 and 3 wear the three tiers.
const GalleryPage equipment("equipment", "Every agent at each tier of equipment",
                            [](Playthrough& play) { WritePages(play, {"portraits"}, "portrait/.*_full_[023]", 6); });
// Five frames fill the default five columns, so each effect has a row to itself, three to a page.
const GalleryPage effects("effects", "Every effect", [](Playthrough& play) { WritePages(play, {"effects", 5}); });

}  // namespace

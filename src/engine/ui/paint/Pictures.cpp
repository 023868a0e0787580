/*
 * Turns a picture's name into pixels, whether it names a holed picture, a pictogram, a layered
 * picture from the catalog, an SVG drawing or a rendered photograph. Draw tries these kinds in
 * that order, and layers and holes call back into it for the pictures they are made of. MakePart
 * does the slow work beforehand, one piece per call, and leaves results in madeParts for Draw to
 * take. The two must agree on names and pixel sizes, so both get layer sizes from LayerArea. Place
 * works out a picture's position from its aspect, which it remembers by name.
 */
#include "engine/ui/paint/Pictures.h"

#include <SDL_image.h>

#include <pugixml.hpp>

#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <tuple>

#include "base/Format.h"
#include "engine/assets/Assets.h"
#include "engine/model/Model.h"
#include "engine/render/Portrait.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Schema.h"
#include "engine/ui/text/Font.h"

namespace {

constexpr std::string_view GlyphPrefix = "glyph:", ModelPrefix = "model:", HolePrefix = "hole:";
constexpr const char* PictogramFont = "pictograms";
constexpr float PictogramBaseline = 0.875f;
// Marks a picture with no shape of its own, such as a photograph, which is rendered at whatever
// size is asked for. Place gives it the whole box.
constexpr float AnyAspect = 0;

// One picture within a layered one. Scale and offset are shares of the whole, and an offset of 0
// puts the layer in the middle.
struct PictureLayer {
    static void Describe(Schema<PictureLayer>& schema) {
        schema.Field("picture", &PictureLayer::picture)
            .Field("color", &PictureLayer::color)
            .Field("scale", &PictureLayer::scale)
            .Field("offset", &PictureLayer::offset)
            .Field("fit", &PictureLayer::fit);
    }

    Picture picture;
    Color color;
    Vec2 scale{1};
    Vec2 offset{0};
    PictureFit fit = PictureFit::Contain;
};

struct LayeredPicture {
    static void Describe(Schema<LayeredPicture>& schema) {
        schema.Field("aspect", &LayeredPicture::aspect).Field("layers", &LayeredPicture::layers);
    }

    float aspect = 1;
    List<PictureLayer> layers;
};

// Drawings and photographs made ahead by MakePart, by name and size, until Draw takes them.
std::map<std::tuple<std::string, int, int>, Bitmap> madeParts;

// The icon font's style sheet is its only list of names: `.mdi-sword:before {` and then `content: "\F4E5";`.
std::map<std::string, char32_t> ReadPictogramNames() {
    std::ifstream sheet(Assets::Catalog("fonts").Get(PictogramFont)["names"].AsText());
    constexpr std::string_view Selector = ".mdi-";
    std::map<std::string, char32_t> codes;
    std::string name;
    for (std::string line; std::getline(sheet, line);) {
        // The name found on a selector line is kept until a later line brings its code. From the
        // example above the name is "sword", and the hexadecimal parse stops by itself at the
        // closing quote. If a name comes twice, its first code stays.
        if (line.starts_with(Selector))
            name = line.substr(Selector.size(), line.find(':') - Selector.size());
        else if (const size_t escape = line.find('\\'); escape != std::string::npos)
            codes.emplace(name, std::stoul(line.substr(escape + 1), nullptr, 16));
    }
    return codes;
}

// 0 when the name is no pictogram's.
char32_t PictogramCode(const std::string& name) {
    if (!name.starts_with(GlyphPrefix)) return 0;
    // Read once, when the first name with the prefix is asked for; other names have returned by
    // then and do not load the sheet.
    static const std::map<std::string, char32_t> codes = ReadPictogramNames();
    const auto found = codes.find(name.substr(GlyphPrefix.size()));
    return found == codes.end() ? 0 : found->second;
}

std::string DrawingFile(const std::string& name) {
    return "icons/" + name + ".svg";
}

// What the renderer calls the subject; empty when the name is no photograph's.
std::string Subject(const std::string& name) {
    // Only the part before a plus sign has to be in the catalog, but the full name is passed on:
    // for "knight+sword", "knight" is looked up and "knight+sword" returned.
    if (Assets::Catalog("portraits").Find(name.substr(0, name.find('+')))) return name;
    const std::string model = name.starts_with(ModelPrefix) ? name.substr(ModelPrefix.size()) : "";
    return !model.empty() && Assets::Catalog("models").Find(model) ? model : "";
}

// The largest picture of the drawing's own shape within the size.
Bitmap LoadDrawing(const std::string& name, int width, int height) {
    // The stream below reads straight from this text without copying it, so the text has to
    // outlive the stream.
    const std::string svg = Assets::ReadFile(DrawingFile(name));
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadSizedSVG_RW(source.get(), width, height), SDL_FreeSurface);
    if (!surface) throw AssetError(Where::StartOf(DrawingFile(name)), IMG_GetError());

    Bitmap bitmap(surface->w, surface->h);
    // Copied row by row, since the surface's rows may be padded to a pitch wider than their
    // pixels.
    for (int row = 0; row < bitmap.height; ++row)
        std::memcpy(bitmap.At(0, row), static_cast<const uint8_t*>(surface->pixels) + row * surface->pitch,
                    static_cast<size_t>(bitmap.width) * Bitmap::Channels);
    return bitmap;
}

// A holed picture is named "hole:RADIUS:NAME".
std::string WithoutHole(const std::string& name) {
    // The search starts after the prefix and stops at the colon that ends the radius, so the inner
    // name may have colons itself: "hole:0.3:glyph:sword" gives "glyph:sword".
    return name.substr(name.find(':', HolePrefix.size()) + 1);
}

Bitmap DrawHoled(const std::string& name, int width, int height) {
    Bitmap bitmap = Pictures::Draw(WithoutHole(name), width, height);
    // Measured on the bitmap that came back, because a drawing keeps its own shape and can be
    // smaller than the size asked for. The radius is a share of the height: 0.3 of 100 pixels
    // clears a circle of 30 around the centre.
    const Vec2 size(bitmap.width, bitmap.height);
    const float radius = ToFloat(Split(name, ':')[1]) * size.y;
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            if (Length(Vec2(x, y) - size / 2.0f) <= radius) bitmap.At(x, y)[3] = 0;
    return bitmap;
}

// A drawing's own size in whole pixels, as it is drawn when no size is asked for: its width and height, or else its
// view box's. None where it does not give them as plain numbers.
std::optional<Vec2> OwnSize(const std::string& name) {
    pugi::xml_document document;
    if (!document.load_string(Assets::ReadFile(DrawingFile(name)).c_str())) return std::nullopt;
    const pugi::xml_node svg = document.child("svg");
    // An attribute that is missing reads as empty text, which counts as no number.
    const auto number = [](std::string_view text) { return text.empty() ? std::nullopt : TryNumber(text); };
    std::optional<double> width = number(svg.attribute("width").value());
    std::optional<double> height = number(svg.attribute("height").value());
    const List<std::string> box = Split(svg.attribute("viewBox").value(), ' ');
    // Width and height fall back separately, to the third and fourth numbers of a view box such as
    // "0 0 24 24". One that does not split into four parts at spaces is passed over.
    if (!width && box.Count() == 4) width = number(box[2]);
    if (!height && box.Count() == 4) height = number(box[3]);
    if (!width || !height || *width <= 0 || *height <= 0) return std::nullopt;
    return glm::ceil(Vec2(*width, *height));
}

float FindAspect(const std::string& name) {
    // The kinds are tried in the same order as in Draw, so the aspect belongs to the picture that
    // will be drawn. A hole does not change the shape.
    if (name.starts_with(HolePrefix)) return FindAspect(WithoutHole(name));
    if (PictogramCode(name) != 0) return 1;
    if (const Data* entry = Assets::Catalog("pictures").Find(name)) return Read<LayeredPicture>(*entry).aspect;
    if (!Assets::Exists(DrawingFile(name))) return AnyAspect;
    // Reading the size spares drawing the whole picture, which takes milliseconds for a detailed one.
    if (const std::optional<Vec2> size = OwnSize(name)) return size->x / size->y;
    // A size of zero by zero asks for the drawing at its own size.
    const Bitmap drawing = LoadDrawing(name, 0, 0);
    return static_cast<float>(drawing.width) / static_cast<float>(drawing.height);
}

// Lays `source` over an area of `target`, taking the nearest pixel where their sizes differ.
void Blend(Bitmap& target, const Bitmap& source, glm::ivec2 corner, glm::ivec2 size, Color tint) {
    const auto read = [](const uint8_t* pixel) { return Vec4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f; };
    const Vec4 tinting = tint.ToVec4();
    // Keeps the loops inside the target when the area hangs over its edges. With a corner at -4
    // and a 32 pixel source laid over 16, the first visible column is 0 and reads source column 8.
    // An area without width or height runs no loop, so nothing is divided by zero.
    const glm::ivec2 start = glm::max(corner, 0), end = glm::min(corner + size, {target.width, target.height});
    // The source's columns, worked out once rather than for every pixel.
    std::vector<int> fromX;
    for (int x = start.x; x < end.x; ++x) fromX.push_back((x - corner.x) * source.width / size.x);
    for (int y = start.y; y < end.y; ++y) {
        const int fromY = (y - corner.y) * source.height / size.y;
        for (int x = start.x; x < end.x; ++x) {
            const uint8_t* from = source.At(fromX[x - start.x], fromY);
            if (from[3] == 0) continue;
            const Vec4 over = read(from) * tinting;
            // With this and the test above, alpha below is more than zero and can be divided by.
            if (over.a <= 0) continue;
            uint8_t* pixel = target.At(x, y);
            const Vec4 under = read(pixel);
            const float alpha = over.a + under.a * (1 - over.a);
            // Bitmaps hold colours that are not premultiplied, so the new colour's share is its
            // part of the combined alpha. Half-opaque over opaque mixes evenly; over an empty
            // pixel the share is 1 and the hidden colour beneath has no effect.
            const Vec4 mixed(glm::mix(Vec3(under), Vec3(over), over.a / alpha), alpha);
            for (int channel = 0; channel < Bitmap::Channels; ++channel)
                pixel[channel] = static_cast<uint8_t>(std::lrint(Clamp01(mixed[channel]) * 255));
        }
    }
}

Bitmap DrawPictogram(char32_t code, int width, int height) {
    const int side = std::min(width, height);
    const GlyphShape shape = Font::Named(PictogramFont).Render(code, side);
    Bitmap glyph(shape.width, shape.height);
    // The glyph is white with its coverage as alpha, so a tint can give it any colour later.
    for (size_t index = 0; index < glyph.pixels.size(); ++index)
        glyph.pixels[index] = index % Bitmap::Channels == 3 ? shape.coverage[index / Bitmap::Channels] : 255;

    Bitmap bitmap(width, height);
    // The pictogram takes the largest centred square. At 100 by 64 the side is 64 and the pen
    // stands at x 18, y 56, on the baseline seven eighths of the way down.
    const glm::ivec2 pen((width - side) / 2, (height - side) / 2 + RoundToInt(PictogramBaseline * float(side)));
    Blend(bitmap, glyph, pen + glm::ivec2(shape.left, shape.top), {shape.width, shape.height}, {});
    return bitmap;
}

// Where a layer lies in pixels of the whole: its corner and its size.
std::pair<glm::ivec2, glm::ivec2> LayerArea(const PictureLayer& layer, int width, int height) {
    const Vec2 whole(width, height);
    // In a whole 100 wide, a scale of 0.5 and an offset of 0.1 put the box at 35 with a width of
    // 50.
    const Rect box{whole * (0.5f + layer.offset - layer.scale * 0.5f), whole * layer.scale};
    const Rect place = Pictures::Place(layer.picture, box, layer.fit);
    // At least one pixel each way, because a size of zero would leave nothing to draw or blend.
    return {glm::round(place.corner), glm::max(glm::round(place.size), 1.0f)};
}

Bitmap DrawLayers(const LayeredPicture& picture, int width, int height) {
    Bitmap bitmap(width, height);
    // Later layers lie over earlier ones. A drawing may come back smaller than its area, and Blend
    // then stretches it to fit.
    for (const PictureLayer& layer : picture.layers) {
        const auto [corner, size] = LayerArea(layer, width, height);
        Blend(bitmap, Pictures::Draw(layer.picture, size.x, size.y), corner, size, layer.color);
    }
    return bitmap;
}

}  // namespace

bool Pictures::Exists(const std::string& name) {
    return PictogramCode(name) != 0 || Assets::Catalog("pictures").Find(name) || Assets::Exists(DrawingFile(name)) ||
           !Subject(name).empty();
}

// The radius is a share of the picture's height. The result is an ordinary name for Draw and
// Place: "sword" with 0.3 becomes "hole:0.3:sword".
std::string Pictures::WithHole(const std::string& name, float radius) {
    return fmt::format("{}{}:{}", HolePrefix, radius, name);
}

Rect Pictures::Place(const std::string& name, const Rect& box, PictureFit fit) {
    static std::map<std::string, float> aspects;
    const auto [entry, isNew] = aspects.try_emplace(name, AnyAspect);
    // Finding an aspect can mean reading a file, so it is done once for each name.
    if (isNew) entry->second = FindAspect(name);
    const float aspect = entry->second;
    if (aspect == AnyAspect || fit == PictureFit::Stretch) return box;

    // Contain takes the side that runs out first, and the other fit takes the opposite one. For an
    // aspect of 2 in a box of 100 by 100, Contain is bound by width and gives 100 by 50; Cover is
    // bound by height and gives 200 by 100, reaching past the box.
    const bool isBoundByWidth = (box.size.x < box.size.y * aspect) == (fit == PictureFit::Contain);
    const Vec2 size = isBoundByWidth ? Vec2(box.size.x, box.size.x / aspect) : Vec2(box.size.y * aspect, box.size.y);
    return {box.Center() - size * 0.5f, size};
}

Bitmap Pictures::Draw(const std::string& name, int width, int height) {
    if (name.starts_with(HolePrefix)) return DrawHoled(name, width, height);
    if (const char32_t code = PictogramCode(name)) return DrawPictogram(code, width, height);
    if (const Data* entry = Assets::Catalog("pictures").Find(name))
        return DrawLayers(Read<LayeredPicture>(*entry), width, height);
    // Taking a part removes it from the map, so it serves one Draw; the next at that size makes it
    // again.
    if (auto made = madeParts.extract({name, width, height})) return std::move(made.mapped());
    if (Assets::Exists(DrawingFile(name))) return LoadDrawing(name, width, height);
    if (const std::string subject = Subject(name); !subject.empty())
        return Engine::Use<Renderer>().Portray(subject, width, height);
    throw std::runtime_error("there is no picture \"" + name + "\"");
}

// Answers true when it has done one piece of slow work and may have more to do, and false when
// nothing is left to prepare. It is meant to be called again with the same arguments until it
// answers false.
bool Pictures::MakePart(const std::string& name, int width, int height) {
    if (name.starts_with(HolePrefix)) return MakePart(WithoutHole(name), width, height);
    // Pictograms are quick enough to be left to Draw.
    if (PictogramCode(name) != 0) return false;
    if (const Data* entry = Assets::Catalog("pictures").Find(name)) {
        for (const PictureLayer& layer : Read<LayeredPicture>(*entry).layers) {
            const auto [corner, size] = LayerArea(layer, width, height);
            // Stops after the first layer that needed work. The next call passes over the finished
            // layers, whose parts are already in the map.
            if (MakePart(layer.picture, size.x, size.y)) return true;
        }
        return false;
    }
    const auto key = std::make_tuple(name, width, height);
    if (madeParts.contains(key)) return false;
    if (Assets::Exists(DrawingFile(name))) {
        madeParts.emplace(key, LoadDrawing(name, width, height));
        return true;
    }
    const std::string subject = Subject(name);
    // An unknown name has nothing to prepare; Draw is what throws for it.
    if (subject.empty()) return false;
    // The models of a photograph take as long as the photograph itself.
    for (const ModelName& model : Portrait::Named(subject).models)
        if (!Model::IsBuilt(model)) {
            Model::Named(model);
            return true;
        }
    madeParts.emplace(key, Engine::Use<Renderer>().Portray(subject, width, height));
    return true;
}

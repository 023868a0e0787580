#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/ui/Affine.h"
#include "engine/ui/paint/PaintCache.h"
#include "engine/ui/paint/PaintList.h"
#include "engine/ui/paint/Plate.h"
#include "engine/ui/text/Paragraph.h"

// Turns plates, pictures and letters into triangles. It needs a GL context for as long as it lives.
class Painter {
public:
    // What a widget hands down to its children.
    struct Look {
        Affine toPixels;
        Rect clip;  // in pixels
        Color tint;
        bool isGrey = false;
        bool isOn = false;  // the state of the nearest control
    };

    struct Lettering {
        const Font* font;
        float size;
        Color color;
        Color outline = Plate::Clear;
        float outlineWidth = 0;
        bool isItalic = false;
        float madeAtSize = 0;  // for letters whose size keeps changing: the size to make them at
    };

    // A picture that a rehearsal found still to be made.
    struct Wish {
        std::string name;
        Vec2 pixels;
        bool isGrey;
    };

    static Vec3 Greyed(Vec3 color);

    // Compiles what painting needs and loads the pictograms, so that the first screen need not wait for them. It paints
    // a few pixels into the bound framebuffer.
    void WarmUp();

    void Begin(Vec2 pixels, Vec2 canvasSize);
    // Whether what has been painted since Begin covers the whole target with solid colour.
    bool HidesAll() const { return list.HidesAll(); }
    void End();
    Vec2 CanvasSize() const { return targetSize / pixelsPerUnit; }

    // Until it is called again, keeps only this much of what is painted over the box.
    void SetPortion(const Rect& box, FillSweep sweep, float amount);
    void ClearPortion() { portion.clear(); }

    // A plate's border is painted on its own, since it lies over the picture.
    void PaintPlate(const Plate& plate, const Rect& box, Color color);
    void PaintBorder(const Plate& plate, const Rect& box, Color color);
    // A picture that covers its box is cut to the plate's outline.
    void PaintPicture(const std::string& name, const Rect& box, PictureFit fit, const Plate& plate, Color color);
    // The outer `slice` of the picture (a share of its side) keeps its shape, and the rest is stretched.
    void PaintSliced(const std::string& name, const Rect& box, float slice, Color color);
    // The pen is on the baseline.
    void PaintLetters(std::span<const Paragraph::Letter> letters, Vec2 pen, const Lettering& lettering);

    // Makes one piece of a picture ahead of its painting; answers false once it is made.
    bool Prepare(const Wish& wish) { return cache.Prepare(wish.name, wish.pixels, wish.isGrey); }

    Look look;
    // While it is set, painting is a rehearsal: nothing is painted, the letters are made, and the pictures that are
    // still to be made are added to it.
    std::vector<Wish>* wishes = nullptr;

private:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Vec4 color;  // premultiplied
    };
    struct HalfPlane {
        Vec2 point, inward;
    };
    using Outline = std::vector<Vec2>;
    enum class Edges { All, Slanted };

    static std::vector<Corner> Clipped(std::span<const Corner> polygon, const HalfPlane& side);

    // None when it cannot be made, or during a rehearsal.
    const Atlas::Region* PictureOf(const std::string& name, Vec2 pixels);
    Vec4 Shade(Color color) const;
    Rect OnPixels(const Rect& box) const;
    Outline OutlineOf(const Plate& plate, const Rect& box, float inset) const;
    template <class Coloring>
    void PaintRing(const Outline& from, const Outline& to, Coloring colorAt, Vec2 strengths, Edges edges);
    void PaintGlow(const Plate& plate, const Rect& box, Color color);
    void PaintGlyphs(std::span<const Paragraph::Letter> letters, Vec2 pen, const Lettering& lettering, bool isOutline);
    void PaintQuad(const Rect& area, const Atlas::Region& region, Vec4 color, float lean = 0, float baseline = 0);
    void Emit(std::span<const Corner> polygon, unsigned texture);
    void EmitWhole(std::span<const Corner> polygon, unsigned texture);

    PaintList list;
    PaintCache cache;
    Vec2 targetSize{1};
    float pixelsPerUnit = 1;
    std::vector<std::vector<HalfPlane>> portion;  // convex pieces; none for everything
    std::vector<PaintList::Vertex> scratch;
};

#include "engine/ui/Image.h"

#include "engine/ui/paint/Painter.h"
#include "engine/ui/paint/Pictures.h"

REGISTER_CLASS(Image);

void Image::Describe(Schema<Image>& schema) {
    schema.Extends<Widget>()
        .Field("picture", &Image::picture)
        .Field("fit", &Image::fit)
        .Field("slice", &Image::slice)
        .Field("color", &Image::color)
        .Field("color-on", &Image::colorOn)
        .Field("fill", &Image::fill)
        .Field("sweep", &Image::sweep)
        .Field("background", &Image::background)
        .Field("gradient", &Image::gradient)
        .Field("sideways", &Image::isSideways)
        .Field("corners", &Image::corners)
        .Field("round", &Image::isRound)
        .Field("slant", &Image::slant)
        .Field("border", &Image::border)
        .Field("border-width", &Image::borderWidth)
        .Field("glow", &Image::glow)
        .Field("glow-size", &Image::glowSize);
}

void Image::SetFill(float amount) {
    fill = std::isnan(amount) ? 0 : Clamp01(amount);
}

void Image::Paint(Painter& painter) {
    if (fill <= 0) return;
    const Color tint = painter.look.isOn ? colorOn.value_or(color) : color;
    painter.SetPortion(Box(), sweep, fill);
    painter.PaintPlate(*this, Box(), tint);
    if (!picture.empty() && slice > 0)
        painter.PaintSliced(picture, Box(), slice, tint);
    else if (!picture.empty())
        painter.PaintPicture(picture, Box(), fit, *this, tint);
    painter.PaintBorder(*this, Box(), tint);
    painter.ClearPortion();
}

bool Image::CatchesTouch(Vec2 boxPoint) const {
    if (!Widget::CatchesTouch(boxPoint)) return false;
    if (touchThreshold <= 0 || picture.empty()) return true;

    const Rect place = Pictures::Place(picture, Box(), fit);
    if (!place.Contains(boxPoint)) return false;
    const Bitmap bitmap = Pictures::Draw(picture, CeilToInt(place.size.x), CeilToInt(place.size.y));
    const glm::ivec2 pixel = (boxPoint - place.corner) / place.size * Vec2(bitmap.width - 1, bitmap.height - 1);
    return static_cast<float>(bitmap.At(pixel.x, pixel.y)[3]) >= touchThreshold * 255;
}

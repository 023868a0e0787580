#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/paint/Plate.h"

// A plate, a picture, or a picture on a plate. It can be filled in part, as a bar or a cooldown is.
class Image : public Widget, public Plate {
public:
    static void Describe(Schema<Image>& schema);

    // An empty name draws none.
    const Picture& GetPicture() const { return picture; }
    void SetPicture(Picture value) { picture = std::move(value); }

    // Multiplies the picture and the plate, not the children.
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    float Fill() const { return fill; }
    void SetFill(float amount);

    // Lets touches pass where the picture is more transparent than this.
    void SetTouchThreshold(float alpha) { touchThreshold = alpha; }

protected:
    void Paint(Painter& painter) override;
    bool CatchesTouch(Vec2 boxPoint) const override;

private:
    Picture picture;
    PictureFit fit = PictureFit::Contain;
    float slice = 0;
    Color color;
    std::optional<Color> colorOn;
    float fill = 1;
    FillSweep sweep = FillSweep::Right;
    float touchThreshold = 0;
};

/*
 * Checks what the renderer paints, by reading pixels and draw counts from frames captured on an
 * offscreen display. The PainterTest cases build a canvas, capture a frame and hide the canvas
 * again before the next. The Warming case runs a whole engine for each picture and compares two
 * frames pixel by pixel, and the last case fills an atlas without any canvas.
 */
#include "UiTest.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/paint/Atlas.h"

namespace {

// The display comes first, since it must outlive the engine.
struct WithDisplay {
    // Half the size of the canvas of 1280 by 720, hence the division by two where a canvas point
    // is looked up in a frame.
    Display display{{.isOffscreen = true, .width = 640, .height = 360}};
};

// Bases are destroyed in reverse order, so WithDisplay has to stand before UiTest. A display held
// as a member of this class would be gone before the engine test is taken down.
class PainterTest : public WithDisplay, public UiTest {};

TEST_F(PainterTest, PaintsEachPartOfAWidgetWhereItBelongs) {
    // The points lie close to either side of an edge. An image of 400 spans 440 to 840 across and
    // 160 to 560 down. A quarter filled upwards covers y 460 to 560, so 470 is red and 450 is not;
    // a border of 20 ends at x 460, between 450 and 470. A picture without a slice keeps its shape
    // and leaves x 860 clear, while a sliced one stretches as far as 1000.
    const struct {
        const char* widgets;
        Vec2 painted, clear;
    } cases[] = {
        {R"(<image size="400" background="#f00" corners="100 0 0 0"/>)", {830, 170}, {450, 170}},
        {R"(<image size="400" background="#f00" fill="0.25" sweep="up"/>)", {640, 470}, {640, 450}},
        {R"(<image size="400" background="#f00" fill="0.7" sweep="clockwise"/>)", {600, 500}, {600, 200}},
        {R"(<image size="400" border="#f00" border-width="20"/>)", {450, 360}, {470, 360}},
        {R"(<box size="100" clip="true"><image size="400" background="#f00"/></box>)", {680, 360}, {700, 360}},
        {R"(<image size="400 40" background="#f00" rotation="0 0 45"/>)", {740, 460}, {740, 260}},
        {R"(<image size="800 400" picture="glyph:checkbox-blank" color="#f00"/>)", {760, 360}, {860, 360}},
        {R"(<image size="800 400" picture="glyph:checkbox-blank" color="#f00" slice="0.4"/>)",
         {1000, 360},
         {1038, 360}},
        {R"(<text text="I" font-size="400" bold="true" color="#f00"/>)", {640, 360}, {720, 360}},
    };
    Renderer& renderer = Engine::Use<Renderer>();
    renderer.Attach(display);
    for (const auto& [widgets, painted, clear] : cases) {
        Build(widgets);
        const Bitmap frame = renderer.Capture();
        const auto redAt = [&](Vec2 point) { return frame.At(int(point.x) / 2, int(point.y) / 2)[0]; };
        EXPECT_GT(redAt(painted), 240) << widgets;
        EXPECT_LT(redAt(clear), 60) << widgets;
        // Otherwise the red of this canvas would still be there in the next frame.
        canvas->Hide();
    }
}

TEST_F(PainterTest, ASolidPanelOverTheWholeWindowSparesDrawingTheWorld) {
    // The world may be skipped only when no pixel of it can show. Each of the false cases breaks
    // that in one way: a translucent colour, an opacity below 1, a rounded corner, a strip of 4
    // left open by the offset, or a clipping box smaller than the window.
    const struct {
        const char* widgets;
        bool hidesWorld;
    } cases[] = {
        {R"(<image size="fill" background="#f00" gradient="#c00"/>)", true},
        {R"(<box size="fill"><image size="fill" background="#f00"/></box>)", true},
        {R"(<image size="fill" background="#ff0000ee"/>)", false},
        {R"(<image size="fill" background="#f00" opacity="0.9"/>)", false},
        {R"(<image size="fill" background="#f00" corners="8 0 0 0"/>)", false},
        {R"(<image size="fill" background="#f00" offset="4 0"/>)", false},
        {R"(<box size="200" clip="true"><image size="fill" floating="true" background="#f00"/></box>)", false},
    };
    Renderer& renderer = Engine::Use<Renderer>();
    renderer.Attach(display);
    Make("<node position='0 0 -10'><Camera background='#00f'/></node>");
    Make("<node><ModelRenderer model='quad' color='#0f0'/></node>");
    for (const auto& [widgets, hidesWorld] : cases) {
        Build(widgets);
        const Bitmap frame = renderer.Capture();
        // The count leaves out the panel's own painting, as it is zero while the panel fills the
        // frame.
        EXPECT_EQ(renderer.counts.draws == 0, hidesWorld) << widgets;
        // Makes sure the panel was painted and the frame is not just empty. The limit of 200 lets
        // the darker end of the gradient pass, whose red is 204.
        if (hidesWorld) EXPECT_GT(frame.At(320, 2)[0], 200) << widgets;
        canvas->Hide();
    }
    renderer.Capture();
    EXPECT_GT(renderer.counts.draws, 0) << "the world comes back with the panel gone";
}

// The frame in which a hidden panel is first shown, in an engine of its own so that nothing is made beforehand. A
// warmed panel waits long enough for all its pieces, and may then be given another picture.
Bitmap FirstShowing(Display& display, const std::string& picture, bool isWarmed, const std::string& changedTo = "") {
    Engine engine;
    Renderer& renderer = Engine::Use<Renderer>();
    renderer.Attach(display);
    const Ref<Node> canvas = Make(R"(<canvas><box name="Panel" hidden="true" size="fill" opacity="0">
                                       <image name="Art" size="260 180" picture=")" +
                                  picture + R"(" background="#203040"/></box></canvas>)");
    Node& panel = *canvas->FindNode("Panel");
    if (isWarmed) Engine::Use<Ui>().Warm(panel.Get<Widget>());
    // The cold panel waits just as long, so that warming is the only difference between the two
    // frames.
    RunSeconds(2);
    if (!changedTo.empty()) panel.FindNode("Art")->Get<Image>()->SetPicture(changedTo);
    panel.Show();
    panel.Get<Widget>()->SetOpacity(1);
    // No frame runs between Show and the capture, so nothing can catch up before the picture is
    // taken.
    return renderer.Capture();
}

TEST(Warming, APanelWarmedWhileHiddenShowsWhatItWouldHaveShownCold) {
    Display display{{.isOffscreen = true, .width = 640, .height = 360}};
    const struct {
        const char *picture, *changedTo;
    } cases[] = {
        {"modes/extra", ""},         // layers of drawings and photographs
        {"hole:0.3:ui/halo", ""},    // a drawing with a hole
        {"modes/extra", "ui/halo"},  // what was made ahead is not what is shown
    };
    for (const auto& [picture, changedTo] : cases) {
        // The cold panel has the final picture from the start, while the warmed one gets it only
        // after its pieces were made for the first.
        const Bitmap cold = FirstShowing(display, changedTo[0] ? changedTo : picture, false);
        const Bitmap warmed = FirstShowing(display, picture, true, changedTo);
        EXPECT_TRUE(cold.pixels == warmed.pixels) << picture << " " << changedTo;
    }
}

TEST_F(PainterTest, PicturesOfManyHeightsShareOneSheetWhileItHasRoom) {
    Atlas atlas;
    const unsigned first = atlas.Add(Bitmap(40, 40)).texture;
    // Adds 44 more bitmaps, from 400 down to 13 high, and each must land in the texture that the
    // first one opened.
    for (int height = 400; height > 12; height -= 9) EXPECT_EQ(atlas.Add(Bitmap(40, height)).texture, first) << height;
}

}  // namespace

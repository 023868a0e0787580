/*
 * Checks drawing at three levels. The Drawing tests fill a DrawList from the scene and read its
 * triangles, batches and corners. The Renderer tests draw to an offscreen display and compare
 * pixels. The EdgeSmoothing tests only feed in frame times and need neither scene nor display.
 */
#include "engine/render/Camera.h"
#include "engine/render/Cloth.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/EdgeSmoothing.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderer.h"
#include "engine/render/Trail.h"
#include "support/EngineTest.h"

namespace {

class Drawing : public EngineTest {
protected:
    // From 20 units before the origin.
    const DrawList& Listed() {
        list.Begin({.eye = {0, 0, -20}});
        Drawable::DrawAll(SceneRoot(), list);
        return list;
    }

    DrawList list;
};

TEST_F(Drawing, SkipsWhatIsHiddenOutOfViewOrFacingAway) {
    const struct {
        const char* attributes;
        int triangles;
    } cases[] = {{"", 2},
                 {"scale='-1 1 1'", 2},
                 {"position='60 0 0' scale='120'", 2},
                 {"rotation='0 180 0'", 0},
                 {"position='60 0 0'", 0},
                 {"position='0 0 -30'", 0},
                 {"hidden='true'", 0}};
    for (const auto& [attributes, triangles] : cases) {
        const Ref<Node> quad = Make(std::string("<node ") + attributes + "><ModelRenderer model='quad'/></node>");
        EXPECT_EQ(Listed().TriangleCount(), triangles) << attributes;
        // Leaves the scene empty of earlier quads, so the next count is of one quad alone.
        quad->Hide();
    }
}

TEST_F(Drawing, EqualMaterialsShareADrawAndEachObjectKeepsItsOwnValues) {
    const Ref<Node> row = Make("<node><repeat count='5'><node><ModelRenderer model='quad'/></node></repeat></node>");
    EXPECT_EQ(Listed().Batches().size(), 1u);

    Material& material = row->Child(2)->Get<ModelRenderer>()->GetMaterial();
    // Set before the shader changes, to show that a value survives the change while those never
    // set take the new shader's default.
    material.Set("_Cut", 0.4f);
    material.SetShader("dissolve");
    EXPECT_EQ(material.Get("_Cut"), 0.4f);
    EXPECT_EQ(material.Get("_CutHeight"), 4) << "the shader's default";
    // The neighbour's material started out equal to this one, yet must not have changed with it.
    EXPECT_EQ(row->Child(1)->Get<ModelRenderer>()->GetMaterial().Get("_Cut"), 0);
    EXPECT_EQ(Listed().Batches().size(), 2u);
}

TEST_F(Drawing, BarsOfDifferentFillShareADrawAndEachCornerCarriesItsBarsFill) {
    const Ref<Node> row =
        Make("<node><repeat count='3'><node><ModelRenderer model='quad' material='vital-bar'/></node></repeat></node>");
    const auto bar = [&](int index) -> Material& { return row->Child(index)->Get<ModelRenderer>()->GetMaterial(); };
    bar(0).Set("_HPValue", 0.25f);
    bar(1).Set("_RotValue", 90);
    const DrawList& listed = Listed();
    ASSERT_EQ(listed.Batches().size(), 1u);
    // Bar 0 changed only its fill and bar 1 only its arc; the other values are the defaults, 1 and
    // 0.
    const List<float> fills = {0.25f, 1, 1}, arcs = {0, 90, 0};
    for (int index = 0; index < 3; ++index) {
        // A quad has two triangles, or six indices, so index * 6 is the first corner of each bar.
        // The corner's normal carries the bar's values: the fill in x, the arc in y. That is why
        // they need no draw of their own.
        const DrawList::Corner& corner = listed.Corners()[listed.Batches()[0].indices[index * 6]];
        EXPECT_EQ(corner.normal.x, fills[index]) << index;
        EXPECT_EQ(corner.normal.y, arcs[index]) << index;
    }
    bar(2).Set("_Aspect", 1);
    EXPECT_EQ(Listed().Batches().size(), 2u) << "a value of the draw still splits it";
}

TEST_F(Drawing, AnEffectEndsByItselfWithoutEverBeingDrawnAndPlaysAgainWhenShown) {
    const Ref<Node> hit = Make("<node><Particles effect='hit' whenDone='Hide'/></node>");
    // Listed is not called before this check, so the effect has to reach its end by the passing of
    // time alone.
    RunSeconds(1);
    EXPECT_FALSE(hit->IsShown());

    hit->Show();
    RunFrames(2);
    EXPECT_GT(Listed().TriangleCount(), 0);
}

TEST_F(Drawing, ALoopPlaysUntilStoppedOrForTheDurationItIsGiven) {
    const Ref<Particles> charge = Make("<node><Particles effect='charge'/></node>")->Get<Particles>();
    RunSeconds(5);
    EXPECT_TRUE(charge->IsPlaying());

    // Stopping only ends the making of new particles. IsPlaying turns false at once, while those
    // already made are drawn until their time is up.
    charge->Stop();
    RunFrames(2);
    EXPECT_FALSE(charge->IsPlaying());
    EXPECT_GT(Listed().TriangleCount(), 0) << "what is in the air lives on";
    RunSeconds(1);
    EXPECT_EQ(Listed().TriangleCount(), 0);

    // A duration puts an end to a looping effect: it still plays after 1.9 s and has stopped by
    // 2.9 s.
    charge->SetDuration(2);
    charge->Play();
    RunSeconds(1.9f);
    EXPECT_TRUE(charge->IsPlaying());
    RunSeconds(1);
    EXPECT_FALSE(charge->IsPlaying());
}

TEST_F(Drawing, ATrailDoesNotReachBackToWhereItsNodeWasBeforeBeingHidden) {
    const Ref<Node> shot = Make("<node position='-10 0 0'><Trail/></node>");
    RunFrames(3);
    shot->Hide();
    // At this moment the node is still at x = -10. The trail must not take that as its first
    // point, or it would stretch from there to 5.
    shot->Show();
    for (int frame = 0; frame < 3; ++frame) {
        shot->SetPosition({5 + frame, 0, 0});
        RunFrames(1);
    }
    // Without any corners the loop below would pass without checking a thing.
    ASSERT_FALSE(Listed().Corners().empty());
    for (const DrawList::Corner& corner : list.Corners()) EXPECT_GT(corner.position.x, 4);
}

TEST_F(Drawing, ClothShowsThroughWallsWithTheModelThatWearsIt) {
    const Ref<Node> wearer = Make(R"(<node><ModelRenderer model="quad" silhouette="silhouette"/>
        <node name="Tail" rotation="0 180 0"><Cloth model="ARI_braid" wornOn=".."/></node></node>)");
    // Counts the triangles in the first batch that looks like the model's silhouette material, or
    // 0 if there is none. Cloth that joins the silhouette makes this number grow.
    const auto silhouetteTriangles = [&] {
        const Material& silhouette = *wearer->Get<ModelRenderer>()->silhouette;
        for (const DrawList::Batch& batch : Listed().Batches())
            if (batch.material->LooksLike(silhouette)) return int(batch.indices.size() / 3);
        return 0;
    };
    const Ref<Node> tail = wearer->FindNode("Tail");
    tail->Hide();
    const int bare = silhouetteTriangles();
    EXPECT_GT(bare, 0);
    tail->Show();
    EXPECT_GT(silhouetteTriangles(), bare);

    // Worn on nothing, the braid is still shown but adds nothing to the silhouette.
    tail->Get<Cloth>()->wornOn = nullptr;
    EXPECT_EQ(silhouetteTriangles(), bare) << "a cloth of its own stays behind walls";
}

TEST(EdgeSmoothing, RidesOutAHitchButGivesWayToSlowFrames) {
    EdgeSmoothing smoothing;
    // The smoothing is shared by all calls, so each check goes on from the state that the one
    // before left behind.
    const auto isOnAfter = [&](int frames, double milliseconds) {
        while (frames-- > 0) smoothing.NoteFrame(milliseconds);
        return smoothing.IsOn();
    };
    EXPECT_TRUE(isOnAfter(2, 300));
    EXPECT_FALSE(isOnAfter(10, 40));
    // Frames of 18 ms do not bring it back however long they last; it takes the 5 ms ones below,
    // which leave time to spare for it.
    EXPECT_FALSE(isOnAfter(500, 18)) << "it would be too slow again";
    EXPECT_TRUE(isOnAfter(500, 5));
}

// Waiting for a plain frame to be drawn costs it the overlap with the next step, so few are timed.
TEST(EdgeSmoothing, TimesEveryFrameWhileOnAndOneInThirtyWhileOff) {
    EdgeSmoothing smoothing;
    EXPECT_TRUE(smoothing.IsTimedFrame() && smoothing.IsTimedFrame());
    while (smoothing.IsOn()) smoothing.NoteFrame(40);
    int timed = 0;
    // Each call counts as a frame and moves the count on, so 300 calls give 300 / 30 = 10.
    for (int frame = 0; frame < 300; ++frame) timed += smoothing.IsTimedFrame() ? 1 : 0;
    EXPECT_EQ(timed, 10);
}

TEST(Renderer, CapturesTheWorldTheRightWayRoundAtAnyRenderHeight) {
    // Declared before the engine and so destroyed after it, which keeps the display alive as long
    // as the renderer attached to it may be in use.
    Display display({.isOffscreen = true, .width = 640, .height = 360});
    Engine engine;
    Renderer& renderer = Engine::Use<Renderer>();
    renderer.Attach(display);
    Make("<node position='0 0 -10'><Camera background='#00f'/></node>");
    const Ref<Node> quad = Make("<node position='2 1 0'><ModelRenderer model='quad' color='#f00'/></node>");

    const Vec3 onScreen = Camera::Main()->WorldToScreen(quad->Position());
    EXPECT_TRUE(onScreen.x > 0.5f && onScreen.y > 0.5f);
    // Screen y grows upwards from 0 to 1 while bitmap rows count from the top, hence 1 - y. The
    // capture is addressed in the display's 640 by 360 at every render height.
    const auto redAtQuad = [&] { return renderer.Capture().At(int(onScreen.x * 640), int((1 - onScreen.y) * 360))[0]; };
    for (const int height : {480, 1080}) {
        renderer.SetRenderHeight(height);
        EXPECT_EQ(redAtQuad(), 255) << height;
    }

    Material& material = quad->Get<ModelRenderer>()->GetMaterial();
    material.SetShader("dissolve");
    EXPECT_EQ(redAtQuad(), 255);
    material.Set("_Cut", 1.0f);
    // Fully cut away, the quad lets the blue background through, which has no red.
    EXPECT_EQ(redAtQuad(), 0);

    const Bitmap portrait = renderer.Portray("NIX", 64, 64);
    // Index 3 is the alpha: a portrait is clear at its corner and solid in the middle.
    EXPECT_EQ(portrait.At(0, 0)[3], 0);
    EXPECT_EQ(portrait.At(32, 32)[3], 255);
}

TEST(Renderer, ASkyThatStaysStillIsCopiedAsItWasDrawn) {
    Display display({.isOffscreen = true, .width = 640, .height = 360});
    Engine engine;
    Renderer& renderer = Engine::Use<Renderer>();
    renderer.Attach(display);
    Make("<node rotation='20 30 0'><Camera sky='hub_sky'/></node>");
    const Bitmap drawn = renderer.Capture();
    renderer.Capture();  // the view has stayed, so the picture is made
    const Bitmap copied = renderer.Capture();
    int largestChange = 0;
    for (size_t index = 0; index < drawn.pixels.size(); ++index)
        largestChange = std::max(largestChange, std::abs(drawn.pixels[index] - copied.pixels[index]));
    // A difference of 1 in a channel is let pass as rounding.
    EXPECT_LE(largestChange, 1);
    // A sky of one even colour would pass the comparison above whatever the copy did, so the top
    // corner must differ in blue from a point near the bottom.
    EXPECT_NE(drawn.At(0, 0)[2], drawn.At(320, 350)[2]) << "the sky should have a haze and a void";
}

}  // namespace

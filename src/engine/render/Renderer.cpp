#include "engine/render/Renderer.h"

#include <chrono>
#include <optional>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/model/Model.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShaker.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/EdgeSmoothing.h"
#include "engine/render/Material.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Portrait.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/GlPainter.h"
#include "engine/render/gl/GlStateKeeper.h"
#include "engine/render/gl/GlTarget.h"

namespace {

constexpr int Samples = 4;
constexpr unsigned WindowFramebuffer = 0;
constexpr unsigned NoFramebuffer = ~0u;
constexpr Color NoSceneColor = Color::FromBytes(29, 30, 43);

// The world's targets have no alpha, which nothing reads, so that a smooth one can be copied straight to the window.
GlTarget& Sized(std::optional<GlTarget>& target, int width, int height, int samples) {
    if (!target || target->width != width || target->height != height || target->samples != samples)
        target.emplace(width, height, samples, false);
    return *target;
}

void ListScene(const Camera& camera, DrawList& list) {
    const Ref<CameraShaker> shaker = camera.Get<CameraShaker>();
    list.Begin(shaker ? shaker->Shaken(camera.GetView()) : camera.GetView());
    Drawable::DrawAll(SceneRoot(), list);
    if (camera.sky) list.AddSky(*camera.sky);
}

// Light that was added to nothing has no alpha, so a pixel is taken to be at least as solid as it is bright.
void Straighten(Bitmap& bitmap) {
    for (size_t index = 0; index < bitmap.pixels.size(); index += Bitmap::Channels) {
        uint8_t* pixel = &bitmap.pixels[index];
        pixel[3] = *std::max_element(pixel, pixel + Bitmap::Channels);
        if (pixel[3] == 0) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = pixel[channel] * 255 / pixel[3];
    }
}

}  // namespace

struct Renderer::Gl {
    GlPainter painter;
    DrawList list;
    EdgeSmoothing smoothing;
    std::optional<GlTarget> world;
    std::optional<GlTarget> resolved;
    std::optional<unsigned> resolvesInto;  // the one framebuffer that a smooth world was copied into, if it could be
};

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::Attach(Display& newDisplay) {
    display = &newDisplay;
    WarmUp();
}

// A software renderer compiles a shader anew for each way that it draws with it, and fills new targets page by page,
// each the first time at a cost of tens of milliseconds. Drawing every material once as the world is drawn, plain and
// smooth, pays that here rather than in the first frame of a screen.
void Renderer::WarmUp() {
    // The models already on show; one shown later is built as it is shown.
    for (const Ref<ModelRenderer>& model : SceneRoot().GetAllInChildren<ModelRenderer>()) model->GetMesh();
    const GlStateKeeper keeper;
    std::vector<Material> materials;
    std::set<std::pair<const Shader*, List<std::string>>> programs;
    const auto add = [&](const Material& material) {
        if (programs.emplace(&material.GetShader(), material.Features()).second) materials.push_back(material);
    };
    for (const auto& [name, entry] : Assets::Catalog("materials").Entries()) add(Material::Named(name));
    for (const auto& [name, entry] : Assets::Catalog("shaders").Entries()) {
        Material material;
        material.SetShader(name);
        add(material);
    }
    DrawList list;
    list.Begin({.eye = {0, 0, -1}});
    for (const Material& material : materials) list.AddMesh({Model::Named("quad").mesh}, material, false);
    UseGl();
    for (const bool isSmooth : {false, true}) PaintWorld(list, {}, WindowFramebuffer, isSmooth);
    for (const Overlay& overlay : overlays) overlay.warmUp();
    display->Finish();
}

void Renderer::AddOverlay(Overlay overlay) {
    overlays.push_back(std::move(overlay));
    if (display) {
        const GlStateKeeper keeper;
        overlays.back().warmUp();
    }
}

int Renderer::Width() const {
    return display ? display->Width() : DisplayOptions().width;
}

int Renderer::Height() const {
    return display ? display->Height() : DisplayOptions().height;
}

Renderer::Gl& Renderer::UseGl() {
    if (!display) throw std::logic_error("there is no display to draw on");
    if (!gl) gl = std::make_unique<Gl>();
    return *gl;
}

// The last frame is shown only once this one has been worked out, so that a software renderer's threads are still
// drawing it while the main thread steps the game and lists the scene. A frame whose cost is to be timed waits for its
// world to be drawn; the last frame's drawing is not counted.
void Renderer::Draw() {
    using Clock = std::chrono::steady_clock;
    EdgeSmoothing& smoothing = UseGl().smoothing;
    const bool isHidden = PrepareOverlays();
    const auto start = Clock::now();
    const Ref<Camera> camera = isHidden ? nullptr : ListWorld();
    const Clock::duration listing = Clock::now() - start;
    if (isUnshown) display->Show();
    if (isHidden) {
        counts = {};
        GlTarget::Bind(WindowFramebuffer, Width(), Height());
    } else {
        const bool isTimed = display->IsSoftware() && smoothing.IsTimedFrame();
        const auto painting = Clock::now();
        PaintWorld(gl->list, camera ? camera->background : NoSceneColor, WindowFramebuffer,
                   smoothing.IsOn() && counts.triangles > 0);
        if (isTimed) {
            glFinish();
            smoothing.NoteFrame(std::chrono::duration<double, std::milli>(listing + Clock::now() - painting).count());
        }
    }
    DrawOverlays();
    glFlush();
    isUnshown = true;
}

Bitmap Renderer::Capture() {
    UseGl();
    const GlTarget target(Width(), Height());
    if (PrepareOverlays()) {
        counts = {};
        target.Bind();
    } else {
        const Ref<Camera> camera = ListWorld();
        PaintWorld(gl->list, camera ? camera->background : NoSceneColor, target.Id(), true);
    }
    DrawOverlays();
    Bitmap bitmap = target.Read();
    for (size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += Bitmap::Channels) bitmap.pixels[alpha] = 255;
    return bitmap;
}

Ref<Camera> Renderer::ListWorld() {
    const Ref<Camera> camera = Camera::Main();
    if (camera)
        ListScene(*camera, gl->list);
    else
        gl->list.Begin({});
    counts = {int(gl->list.Batches().size()), gl->list.TriangleCount()};
    return camera;
}

void Renderer::PaintWorld(const DrawList& list, Color background, unsigned framebuffer, bool isSmooth) {
    const int width = RoundToInt(Aspect() * float(renderHeight));
    const bool isSameSize = width == Width() && renderHeight == Height();
    // A copy waits for the drawing to end; the window, which has a depth buffer of its own, is drawn straight into.
    if (!isSmooth && isSameSize && framebuffer == WindowFramebuffer) {
        GlTarget::Bind(framebuffer, width, renderHeight);
        gl->painter.Paint(list, background, float(Time::Now()));
        return;
    }
    const GlTarget* world = &Sized(gl->world, width, renderHeight, isSmooth ? Samples : 0);
    world->Bind();
    gl->painter.Paint(list, background, float(Time::Now()));
    // Smoothing is undone straight into a framebuffer of the same size and kind, which spares a copy of every pixel.
    if (world->samples > 0 && isSameSize && gl->resolvesInto.value_or(framebuffer) == framebuffer) {
        const bool isCopied = world->CopyTo(framebuffer, Width(), Height());
        gl->resolvesInto = isCopied ? framebuffer : NoFramebuffer;
        if (isCopied) return;
    }
    if (world->samples > 0) {
        world->CopyTo(Sized(gl->resolved, width, renderHeight, 0).Id(), width, renderHeight);
        world = &*gl->resolved;
    }
    world->CopyTo(framebuffer, Width(), Height());
}

bool Renderer::PrepareOverlays() {
    bool isHidden = false;
    for (const Overlay& overlay : overlays) isHidden = overlay.prepare(Width(), Height()) || isHidden;
    return isHidden;
}

void Renderer::DrawOverlays() {
    for (const Overlay& overlay : overlays) overlay.paint();
}

Bitmap Renderer::Photograph(const DrawList& list, int width, int height) {
    if (!display) throw std::logic_error("there is no display to draw on");
    const GlStateKeeper keeper;
    const GlTarget target(width * 2, height * 2);
    target.Bind();
    UseGl().painter.Paint(list, {0, 0, 0, 0}, float(Time::Now()));
    Bitmap large = target.Read();
    Straighten(large);
    return large.Halved();
}

Bitmap Renderer::Portray(const std::string& name, int width, int height) {
    const Portrait portrait = Portrait::Named(name);
    DrawList list;
    portrait.Compose(list, float(width) / float(height));
    return Photograph(list, width, height);
}

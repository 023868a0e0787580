/*
 * Uploads a list's corners and the indices of all its batches together, then walks the batches in
 * shader order and draws each by its offset into the shared element buffer. GL state is switched
 * only when the program changes. Programs are made on first use for each pair of shader and
 * material features, and stay until the painter goes. A batch of a kept shader may be copied from
 * the painter's one stored picture instead of being drawn.
 */
#include "engine/render/gl/GlPainter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/GlTarget.h"

namespace {

// A software renderer only starts on what it has been handed at a flush. Flushing every few thousand triangles lets
// its threads draw the first while the main thread sets up the rest.
constexpr size_t IndicesPerFlush = 3 * 4000;

void SetSwitch(GLenum name, bool isOn) {
    isOn ? glEnable(name) : glDisable(name);
}

const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// The pointers lead into the list, which must stay unchanged while they are used. The address
// settles ties between batches of equal order.
std::vector<const DrawList::Batch*> InDrawingOrder(const DrawList& list) {
    std::vector<const DrawList::Batch*> batches;
    for (const DrawList::Batch& batch : list.Batches()) batches.push_back(&batch);
    std::ranges::sort(batches, {},
                      [](const auto* batch) { return std::pair(batch->material->GetShader().order, batch); });
    return batches;
}

}  // namespace

GlPainter::GlPainter() {
    using Corner = DrawList::Corner;
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(2, buffers);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    // The vertex array remembers this binding, so Paint gets the element buffer by binding the
    // array alone. It doesn't remember GL_ARRAY_BUFFER, which Paint therefore binds again before
    // its upload.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Corner), Offset(offsetof(Corner, position)));
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Corner), Offset(offsetof(Corner, normal)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), Offset(offsetof(Corner, uv)));
    // Bytes arrive in the shader as 0 to 1, so 255 becomes 1.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Corner), Offset(offsetof(Corner, color)));
    for (int attribute = 0; attribute < 4; ++attribute) glEnableVertexAttribArray(attribute);
    glBindVertexArray(0);
}

GlPainter::~GlPainter() {
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &vertexArray);
    // Both names are 0 if no picture was made, and GL ignores a 0 here.
    glDeleteFramebuffers(1, &kept.framebuffer);
    glDeleteTextures(1, &kept.texture);
}

const GlProgram& GlPainter::ProgramFor(const Material& material) {
    // Compiles only when the key is new; if that throws, nothing is added. Map entries don't move,
    // so the program that Paint points to stays valid when later batches add others.
    return programs.try_emplace({&material.GetShader(), material.Features()}, material).first->second;
}

void GlPainter::Paint(const DrawList& list, Color background, float time) {
    // glClear obeys the scissor and the depth mask, and a blended batch at the end of the last
    // list leaves the mask off.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const auto batches = InDrawingOrder(list);
    std::vector<uint32_t> indices;
    indices.reserve(list.TriangleCount() * 3);
    // Joined in drawing order, the same order in which `first` advances below.
    for (const auto* batch : batches) indices.insert(indices.end(), batch->indices.begin(), batch->indices.end());
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, list.Corners().size_bytes(), list.Corners().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), GL_STREAM_DRAW);
    // Expects colours already multiplied by alpha. A colour with alpha 0 is then purely added,
    // which makes light.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const GlProgram* current = nullptr;
    size_t first = 0;
    for (const auto* batch : batches) {
        // The shader is part of the program's key, so an unchanged program means that the blend
        // and depth settings still hold.
        if (const GlProgram& program = ProgramFor(*batch->material); &program != current) {
            const Shader& shader = batch->material->GetShader();
            current = &program;
            program.Use(list.GetView(), time);
            SetSwitch(GL_BLEND, shader.blends);
            SetSwitch(GL_DEPTH_TEST, shader.shown != Shader::Shown::Always);
            // GL_GREATER passes only where something nearer has already been drawn, so such a
            // shader's order must put it after what hides it.
            glDepthFunc(shader.shown == Shader::Shown::Behind ? GL_GREATER : GL_LESS);
            glDepthMask(!shader.blends);
        }
        // Needed for every batch, since materials with different values can share a program.
        current->Apply(*batch->material, textures);
        if (batch->material->GetShader().isKept && DrawKept(list, *batch, *current, first, time))
            current = nullptr;  // the copy used a program of its own
        else
            DrawTriangles(first, batch->indices.size());
        // Advances for copied batches too, or the ones after them would draw the wrong indices.
        first += batch->indices.size();
    }
    glDisable(GL_DEPTH_TEST);
    // Apply may leave a higher texture unit active, and later texture calls would act on that one.
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
}

// The count of unflushed indices carries over from batch to batch and from frame to frame. With
// 9000 pending, a batch of 30000 goes out as 3000, 12000, 12000 and 3000, with a flush after each
// of the first three. The limit is a multiple of 3, so no triangle is split.
void GlPainter::DrawTriangles(size_t first, size_t count) {
    while (count > 0) {
        const size_t part = std::min(count, IndicesPerFlush - unflushed);
        glDrawElements(GL_TRIANGLES, GLsizei(part), GL_UNSIGNED_INT, Offset(first * sizeof(uint32_t)));
        first += part;
        count -= part;
        unflushed += part;
        if (unflushed < IndicesPerFlush) continue;
        glFlush();
        unflushed = 0;
    }
}

// A picture is made only once the batch has looked the same for two frames, so a moving view costs nothing more.
bool GlPainter::DrawKept(const DrawList& list, const DrawList::Batch& batch, const GlProgram& program, size_t first,
                         float time) {
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const glm::ivec2 size(viewport[2], viewport[3]);
    std::vector<Vec3> rays;
    for (const uint32_t index : batch.indices) rays.push_back(list.Corners()[index].normal);
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    // These are all that is compared, so a kept shader must not depend on anything else that
    // changes, such as the time; its picture would stand still. There is one slot: two differing
    // kept batches in a list would replace each other and both be drawn in full.
    const bool isSame = kept.material && kept.material->LooksLike(*batch.material) && kept.rays == rays &&
                        kept.size == size && kept.samples == samples;
    if (!isSame) {
        kept.material = *batch.material;
        kept.rays = std::move(rays);
        kept.size = size;
        kept.samples = samples;
        kept.isMade = false;
        // The next material may have other features, for which this program was not compiled.
        kept.copier.reset();
        return false;
    }

    const GLsizei count = GLsizei(batch.indices.size());
    if (!kept.isMade) {
        GLint framebuffer = 0;
        // Remembered because the list may be painted into any framebuffer, to which the copy below
        // must return.
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
        if (!kept.texture) {
            glGenTextures(1, &kept.texture);
            glGenFramebuffers(1, &kept.framebuffer);
        }
        glBindTexture(GL_TEXTURE_2D, kept.texture);
        // The names are reused, but the storage is made anew because the size may have changed.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, kept.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, kept.texture, 0);
        // Drawn with as many samples as the target, whose pixels then hold the same mixture.
        const GlTarget smooth(samples > 0 ? size.x : 1, samples > 0 ? size.y : 1, samples);
        if (samples > 0) smooth.Bind();
        glViewport(0, 0, size.x, size.y);
        glDisable(GL_DEPTH_TEST);
        program.Apply(*batch.material, textures);  // binding the picture took the place of a texture
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, Offset(first * sizeof(uint32_t)));
        if (samples > 0) smooth.CopyTo(kept.framebuffer, size.x, size.y);
        SetSwitch(GL_DEPTH_TEST, batch.material->GetShader().shown != Shader::Shown::Always);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        kept.isMade = true;
    }
    if (!kept.copier) kept.copier = std::make_unique<GlProgram>(*batch.material, "KEPT");
    kept.copier->Use(list.GetView(), time);
    kept.copier->Apply(*batch.material, textures);
    // Must follow Apply, which also hands out units from 0 and would take the picture's place.
    kept.copier->UseTexture("uKept", kept.texture, 0);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, Offset(first * sizeof(uint32_t)));
    return true;
}

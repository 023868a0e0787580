#include "engine/render/gl/GlPainter.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace {

void SetSwitch(GLenum name, bool isOn) {
    isOn ? glEnable(name) : glDisable(name);
}

const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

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
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Corner), Offset(offsetof(Corner, position)));
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Corner), Offset(offsetof(Corner, normal)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), Offset(offsetof(Corner, uv)));
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Corner), Offset(offsetof(Corner, color)));
    for (int attribute = 0; attribute < 4; ++attribute) glEnableVertexAttribArray(attribute);
    glBindVertexArray(0);
}

GlPainter::~GlPainter() {
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &vertexArray);
}

const GlProgram& GlPainter::ProgramFor(const Material& material) {
    return programs.try_emplace({&material.GetShader(), material.Features()}, material).first->second;
}

void GlPainter::Paint(const DrawList& list, Color background, float time) {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const auto batches = InDrawingOrder(list);
    std::vector<uint32_t> indices;
    indices.reserve(list.TriangleCount() * 3);
    for (const auto* batch : batches) indices.insert(indices.end(), batch->indices.begin(), batch->indices.end());
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, list.Corners().size_bytes(), list.Corners().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), GL_STREAM_DRAW);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const GlProgram* current = nullptr;
    size_t first = 0;
    for (const auto* batch : batches) {
        if (const GlProgram& program = ProgramFor(*batch->material); &program != current) {
            const Shader& shader = batch->material->GetShader();
            current = &program;
            program.Use(list.GetView(), time);
            SetSwitch(GL_BLEND, shader.blends);
            SetSwitch(GL_DEPTH_TEST, shader.shown != Shader::Shown::Always);
            glDepthFunc(shader.shown == Shader::Shown::Behind ? GL_GREATER : GL_LESS);
            glDepthMask(!shader.blends);
        }
        current->Apply(*batch->material, textures);
        glDrawElements(GL_TRIANGLES, GLsizei(batch->indices.size()), GL_UNSIGNED_INT, Offset(first * sizeof(uint32_t)));
        first += batch->indices.size();
    }
    glDisable(GL_DEPTH_TEST);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
}

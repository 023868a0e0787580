/*
 * Reads GL state when constructed and writes it back when destroyed, so it belongs in a local that
 * outlives the painting, with the same context current at both ends.
 */
#pragma once

#include <GLES3/gl3.h>

// Puts back, when it goes, the GL state that painting a list disturbs.
class GlStateKeeper {
public:
    GlStateKeeper() {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
        glGetIntegerv(GL_VIEWPORT, viewport);
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &buffer);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        glGetIntegerv(GL_BLEND_SRC_RGB, &blendSource);
        glGetIntegerv(GL_BLEND_DST_RGB, &blendTarget);
    }
    ~GlStateKeeper() {
        // Sets the reading side too, to what was the drawing framebuffer.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        glUseProgram(program);
        // Brings back its element buffer as well, which is why that one is not saved.
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        // Concerns the active unit only, so the same unit must be active here as at construction.
        glBindTexture(GL_TEXTURE_2D, texture);
        glBlendFunc(blendSource, blendTarget);
        blends ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        clips ? glEnable(GL_SCISSOR_TEST) : glDisable(GL_SCISSOR_TEST);
    }
    GlStateKeeper(const GlStateKeeper&) = delete;
    GlStateKeeper& operator=(const GlStateKeeper&) = delete;

private:
    GLint framebuffer = 0, viewport[4] = {}, program = 0, vertexArray = 0, buffer = 0, texture = 0;
    GLint blendSource = 0, blendTarget = 0;
    const bool blends = glIsEnabled(GL_BLEND);
    const bool clips = glIsEnabled(GL_SCISSOR_TEST);
};

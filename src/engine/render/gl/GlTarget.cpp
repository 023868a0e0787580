/*
 * Owns a framebuffer with a colour and a depth renderbuffer, whose picture can be blitted to
 * another framebuffer or read into memory. Construction and CopyTo change the framebuffer binding,
 * so a caller that needs another one binds it afterwards.
 */
#include "engine/render/gl/GlTarget.h"

#include <GLES3/gl3.h>

#include <algorithm>

GlTarget::GlTarget(int width, int height, int samples, bool hasAlpha)
    : width(width), height(height), samples(samples), hasAlpha(hasAlpha) {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(2, buffers);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(buffers[0], hasAlpha ? GL_RGBA8 : GL_RGB8, GL_COLOR_ATTACHMENT0);
    attach(buffers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

GlTarget::~GlTarget() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(2, buffers);
}

void GlTarget::Bind(unsigned framebuffer, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The viewport is not part of a framebuffer, so it has to be set along with it.
    glViewport(0, 0, width, height);
}

bool GlTarget::CopyTo(unsigned other, int otherWidth, int otherHeight) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other);
    const bool isSameSize = width == otherWidth && height == otherHeight;
    // Drains older errors, so that the check below tells only of the blit. GL ES refuses, for one,
    // to scale a multisampled source.
    while (glGetError() != GL_NO_ERROR) {
    }
    glBlitFramebuffer(0, 0, width, height, 0, 0, otherWidth, otherHeight, GL_COLOR_BUFFER_BIT,
                      isSameSize ? GL_NEAREST : GL_LINEAR);
    const bool isCopied = glGetError() == GL_NO_ERROR;
    glBindFramebuffer(GL_FRAMEBUFFER, other);
    glViewport(0, 0, otherWidth, otherHeight);
    return isCopied;
}

Bitmap GlTarget::Read() const {
    Bitmap bitmap(width, height);
    Bind();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL gives the bottom row first. Of 5 rows, 0 and 4 change places, then 1 and 3, and row 2
    // stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(bitmap.At(0, y), bitmap.At(0, y + 1), bitmap.At(0, height - 1 - y));
    return bitmap;
}

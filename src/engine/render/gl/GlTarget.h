#pragma once

#include "engine/render/Bitmap.h"

// An off-screen framebuffer with colour and depth.
class GlTarget {
public:
    // `samples` above 0 smooths the edges of triangles; such a target can only be copied to one of its own size. One
    // without alpha can be copied like that straight to a window that has none.
    GlTarget(int width, int height, int samples = 0, bool hasAlpha = true);
    ~GlTarget();
    GlTarget(const GlTarget&) = delete;
    GlTarget& operator=(const GlTarget&) = delete;

    void Bind() const { Bind(framebuffer, width, height); }
    // Draws into the whole of any framebuffer, such as the window's.
    static void Bind(unsigned framebuffer, int width, int height);
    // Stretches the colours over `other`, a framebuffer of that size, and leaves it bound. It answers whether GL could:
    // a smooth target needs one of the same size and kind.
    bool CopyTo(unsigned other, int otherWidth, int otherHeight) const;
    Bitmap Read() const;

    unsigned Id() const { return framebuffer; }

    const int width;
    const int height;
    const int samples;
    const bool hasAlpha;

private:
    unsigned framebuffer = 0;
    unsigned buffers[2] = {};
};

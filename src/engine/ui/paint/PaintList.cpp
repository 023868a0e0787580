/*
 * Collects a frame's polygons as triangles and draws them in as few calls as their order allows.
 * Add appends vertices and indices and either extends the last batch or starts another; a batch
 * shares one texture, clip and blending mode. Flush uploads everything, draws the batches in order
 * and empties the list for the next frame. Positions are in target pixels with y down, and colors
 * are premultiplied.
 */
#include "engine/ui/paint/PaintList.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <limits>
#include <stdexcept>

namespace {

// On a software renderer a draw call costs about as much as sampling a texture for this many pixels.
constexpr float PixelsPerDrawCall = 6000;
// A solid shape of this many pixels is drawn without blending, which lets that renderer skip what lies under it.
constexpr float UnblendedFrom = 20000;

// Pixels map to clip space with y turned over: the top left corner goes to (-1, 1) and the bottom
// right one to (1, -1).
constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 targetSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = uv;
    vColor = color;
    gl_Position = vec4((position / targetSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
})";

constexpr const char* PlainSource = R"(#version 300 es
precision highp float;
in vec4 vColor;
out vec4 result;
void main() { result = vColor; })";

constexpr const char* TexturedSource = R"(#version 300 es
precision highp float;
uniform sampler2D sheet;
in vec2 vUv;
in vec4 vColor;
out vec4 result;
void main() { result = texture(sheet, vUv) * vColor; })";

void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked here; the driver frees it together with the program.
    glDeleteShader(shader);
}

// The attribute takes its data from the buffer bound to GL_ARRAY_BUFFER at this moment, so bind
// that first. Bytes are normalized, so that 255 reaches the shader as 1.
void DescribeAttribute(GLuint location, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(PaintList::Vertex),
                          reinterpret_cast<const void*>(offset));
}

template <class T>
void Upload(GLenum target, GLuint buffer, const std::vector<T>& items) {
    glBindBuffer(target, buffer);
    // New storage each time spares the driver from waiting for draws that still read the old
    // contents.
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

// The shoelace formula: a 10x4 rectangle sums to 80 and gives 40. The absolute value makes the
// winding irrelevant. The polygon must not be empty, since the sum starts from its last vertex.
float Area(std::span<const PaintList::Vertex> polygon) {
    float doubled = 0;
    Vec2 last = polygon.back().position;
    for (const PaintList::Vertex& vertex : polygon) {
        doubled += last.x * vertex.position.y - last.y * vertex.position.x;
        last = vertex.position;
    }
    return std::abs(doubled) / 2;
}

// Whether a polygon is a rectangle that contains the whole area; a corner cut by as little as a pixel leaves it short.
bool Covers(std::span<const PaintList::Vertex> polygon, const Rect& area) {
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const PaintList::Vertex& vertex : polygon) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    const Vec2 size = high - low;
    // The polygon must fill its bounding box to within one pixel of area: for 1280x720 that is
    // more than 921599 of 921600. A rotated rectangle fails here, as its bounds are larger than
    // itself.
    return Area(polygon) > size.x * size.y - 1 && glm::all(glm::lessThanEqual(low, area.corner)) &&
           glm::all(glm::greaterThanEqual(high, area.End()));
}

}  // namespace

PaintList::PaintList() : plain(Link(PlainSource)), textured(Link(TexturedSource)) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    // The vertex array records the attribute layout and its buffer, so Flush only has to bind it
    // again.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glBindVertexArray(0);
}

// The GL context must still be current here.
PaintList::~PaintList() {
    glDeleteProgram(plain.id);
    glDeleteProgram(textured.id);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

PaintList::Program PaintList::Link(const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, VertexSource);
    Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    // Compile errors are not checked on their own; they surface here, since a program with a
    // broken shader does not link.
    if (!isLinked) throw std::runtime_error("the widget shaders do not compile on this graphics driver");
    return {program, glGetUniformLocation(program, "targetSize")};
}

// Only the last batch is a candidate, since joining an earlier one would paint the polygon under
// what came in between.
bool PaintList::JoinsLastBatch(const Batch& wanted, float area) const {
    if (batches.empty()) return false;
    const Batch& last = batches.back();
    if (last.clip != wanted.clip || last.isOpaque != wanted.isOpaque) return false;
    // A small plain shape may join a textured batch, where it samples the atlas's white corner and
    // keeps its color. At 50x50 it covers 2500 pixels and joins; at 100x100 it covers 10000 and
    // gets a plain batch. Textured polygons do not join plain batches.
    return last.texture == wanted.texture || (wanted.texture == NoTexture && area < PixelsPerDrawCall);
}

void PaintList::Add(std::span<const Vertex> polygon, unsigned texture, const Rect& clip, Vec2 targetSize) {
    if (polygon.size() < 3) return;
    // Textured polygons count as 0, which also keeps them from being taken for opaque, since a
    // texture can have clear pixels.
    const float area = texture == NoTexture ? Area(polygon) : 0;
    // The top byte of the packed color is alpha.
    const auto isSolid = [](const Vertex& vertex) { return vertex.color >> 24 == 0xFF; };
    const bool isOpaque = area > UnblendedFrom && std::ranges::all_of(polygon, isSolid);
    // An opaque rectangle over the whole target, not cut by its clip, hides all that was added
    // before, so that is dropped. The flag then stays set until Flush, whatever is added on top.
    if (const Rect whole{Vec2(0), targetSize}; isOpaque && clip.Overlap(whole) == whole && Covers(polygon, whole)) {
        vertices.clear();
        indices.clear();
        batches.clear();
        hidesAll = true;
    }
    // Taken after the possible clearing, so that the first index matches the emptied list.
    const Batch wanted{texture, clip, isOpaque, static_cast<uint32_t>(indices.size()), 0};
    if (!JoinsLastBatch(wanted, area)) batches.push_back(wanted);

    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), polygon.begin(), polygon.end());
    // A fan around the first vertex, which suits convex polygons: four corners give (0, 1, 2) and
    // (0, 2, 3), shifted by the vertices already stored.
    for (uint32_t corner = 2; corner < polygon.size(); ++corner) {
        indices.insert(indices.end(), {first, first + corner - 1, first + corner});
        batches.back().indexCount += 3;
    }
}

void PaintList::Flush(Vec2 targetSize) {
    // The index buffer's binding belongs to the vertex array, so this has to come before the
    // uploads.
    glBindVertexArray(vertexArray);
    Upload(GL_ARRAY_BUFFER, vertexBuffer, vertices);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices);
    // Order alone decides what lies on top, and polygons of either winding must show. Both
    // settings stay off afterwards.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    // The source is added as it is, because its color already contains its alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);

    for (const Batch& batch : batches) {
        const Program& program = batch.texture == NoTexture ? plain : textured;
        glUseProgram(program.id);
        (batch.isOpaque ? glDisable : glEnable)(GL_BLEND);
        // Uniforms belong to a program, so the size is set after each glUseProgram.
        glUniform2f(program.targetSize, targetSize.x, targetSize.y);
        if (batch.texture != NoTexture) glBindTexture(GL_TEXTURE_2D, batch.texture);
        // Scissor boxes count from the bottom: on a target 720 high, a clip from y 100 to 150
        // starts at 720 - 150 = 570.
        const glm::ivec2 corner = glm::round(Vec2(batch.clip.corner.x, targetSize.y - batch.clip.End().y));
        const glm::ivec2 size = glm::round(batch.clip.size);
        glScissor(corner.x, corner.y, size.x, size.y);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)));
    }

    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    // Clearing keeps the vectors' capacity, so later frames of a similar size need no new memory.
    vertices.clear();
    indices.clear();
    batches.clear();
    hidesAll = false;
}

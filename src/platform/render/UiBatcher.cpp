/*
 * Collects quads in memory, then sends them to GL in one upload and one draw call per run. A frame
 * calls begin, then adds shapes and glyphs in painter's order, then draws; the hash can be taken
 * once the quads are in. Shapes and glyphs both become four vertices and pass through push, which
 * extends the last run or opens a new one. The index buffer is built once, and a run's first quad
 * picks its place in it.
 */
#include "platform/render/UiBatcher.h"

#include <cstddef>

#include "platform/render/PictureHash.h"
#include "platform/render/ShaderSources.h"

namespace ts {

namespace {

// GL takes offsets into a bound buffer in the form of pointers.
const void* offsetOf(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Clamped first so the byte cannot wrap, then rounded to nearest: 0.5 gives 127.5 + 0.5 = 128.
glm::u8vec4 toBytes(const glm::vec4& c) { return glm::u8vec4(glm::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

UiBatcher::UiBatcher() {
    using namespace shaders;
    std::vector<uint16_t> indices;
    indices.reserve(kMaxQuads * 6);
    for (size_t q = 0; q < kMaxQuads; ++q) {
        // Two triangles share the corners 0, 1, 2 and 0, 2, 3. The last quad starts at 65528, so
        // its highest index, 65531, still fits 16 bits.
        const auto b = static_cast<uint16_t>(q * 4);
        indices.insert(indices.end(), {b, static_cast<uint16_t>(b + 1), static_cast<uint16_t>(b + 2), b,
                                       static_cast<uint16_t>(b + 2), static_cast<uint16_t>(b + 3)});
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    // The vertex array must be bound first: it records the index buffer binding, and each
    // attribute call records the vertex buffer bound at that moment.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = sizeof(UiVertex);
    glEnableVertexAttribArray(kUiPosition);
    glVertexAttribPointer(kUiPosition, 3, GL_FLOAT, GL_FALSE, stride, offsetOf(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(kUiUv);
    glVertexAttribPointer(kUiUv, 2, GL_FLOAT, GL_FALSE, stride, offsetOf(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(kUiColor);
    glVertexAttribPointer(kUiColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, offsetOf(offsetof(UiVertex, color)));
    glEnableVertexAttribArray(kUiLocal);
    glVertexAttribPointer(kUiLocal, 2, GL_FLOAT, GL_FALSE, stride, offsetOf(offsetof(UiVertex, local)));
    glEnableVertexAttribArray(kUiRect);
    glVertexAttribPointer(kUiRect, 4, GL_FLOAT, GL_FALSE, stride, offsetOf(offsetof(UiVertex, rect)));
    glEnableVertexAttribArray(kUiParams);
    glVertexAttribPointer(kUiParams, 4, GL_FLOAT, GL_FALSE, stride, offsetOf(offsetof(UiVertex, params)));
    glBindVertexArray(0);
}

UiBatcher::~UiBatcher() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
}

void UiBatcher::begin() {
    vertices_.clear();
    runs_.clear();
}

void UiBatcher::push(const UiVertex (&v)[4], GLuint texture) {
    const auto quads = static_cast<uint32_t>(vertices_.size() / 4);
    // Quads past the limit are dropped, since 16-bit indices could not reach their vertices.
    if (quads >= kMaxQuads) {
        overflowed_ = true;
        return;
    }
    vertices_.insert(vertices_.end(), std::begin(v), std::end(v));
    // Texture 0 (text) samples no sprite, so it joins whatever run is open.
    if (!runs_.empty() && (texture == 0 || runs_.back().texture == 0 || runs_.back().texture == texture)) {
        ++runs_.back().quads;
        // A run opened by text takes the first sprite texture that joins it. Text, texture 7,
        // text, texture 9 makes two runs: 3 quads with 7, then 1 with 9.
        if (runs_.back().texture == 0) runs_.back().texture = texture;
    } else {
        runs_.push_back({texture, quads, 1});
    }
}

void UiBatcher::shape(const UiShape& s) {
    if (s.color.a <= 0.0f || s.half.x <= 0.0f || s.half.y <= 0.0f) return;
    const float grow = s.softness + 1.0f;  // room for the soft edge outside the rect
    // With half size 50 and softness 1 the quad reaches 52 from the centre, so t below runs from
    // -0.02 to 1.02.
    const glm::vec2 h = s.half + grow;
    const glm::vec2 signs[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const glm::vec2 uvSpan(s.sprite.uv.z - s.sprite.uv.x, s.sprite.uv.w - s.sprite.uv.y);
    const glm::u8vec4 color = toBytes(s.color);
    const glm::vec4 rect(s.half, s.radius, s.softness);
    const glm::vec4 params(0.0f, static_cast<float>(s.fill), s.fillAmount, 0.0f);
    UiVertex v[4];
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 local = signs[i] * h;
        // The sprite spans the rect itself; the margin samples just past its edge.
        const glm::vec2 t = (local / s.half) * 0.5f + 0.5f;
        v[i] = {glm::vec3(s.centre + local, 0.0f), glm::vec2(s.sprite.uv.x, s.sprite.uv.y) + t * uvSpan, color, local,
                rect, params};
    }
    push(v, s.sprite.texture);
}

void UiBatcher::glyph(const glm::mat4& toTarget, const GlyphQuad& g, const glm::vec4& color, float edge, float outline) {
    const glm::vec2 corners[4] = {g.lo, {g.hi.x, g.lo.y}, g.hi, {g.lo.x, g.hi.y}};
    const glm::vec2 uvs[4] = {g.uvLo, {g.uvHi.x, g.uvLo.y}, g.uvHi, {g.uvLo.x, g.uvHi.y}};
    const glm::u8vec4 c = toBytes(color);
    // Local zero in a rect this large puts every glyph corner far from the rect's edges.
    const glm::vec4 rect(1e6f, 1e6f, 0.0f, 1.0f), params(1.0f, edge, outline, 0.0f);
    UiVertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = {glm::vec3(toTarget * glm::vec4(corners[i], 0.0f, 1.0f)), uvs[i], c, glm::vec2(0.0f), rect, params};
    push(v, 0);
}

void UiBatcher::addTo(PictureHash& hash) const {
    // Padding bytes would hold arbitrary values and make equal pictures hash differently.
    static_assert(sizeof(UiVertex) == 64, "no padding in what is hashed");
    hash.bytes(vertices_.data(), vertices_.size() * sizeof(UiVertex));
    // The first quad is left out, as it follows from the counts of the runs before it.
    for (const Run& r : runs_) {
        hash.value(r.texture);
        hash.value(r.quads);
    }
}

void UiBatcher::draw(RenderStats& stats) {
    if (vertices_.empty()) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const size_t bytes = vertices_.size() * sizeof(UiVertex);
    // Grows by half as much again: 1000 quads need 256000 bytes and reserve 384000, enough for up
    // to 1500 quads.
    if (bytes > bufferBytes_) bufferBytes_ = bytes + bytes / 2;
    // Fresh storage each time lets the driver avoid waiting for earlier draws that still read the
    // old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferBytes_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
    for (const Run& r : runs_) {
        if (r.texture) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, r.texture);
        }
        // The offset is in bytes: a run starting at quad 10 begins at 10 * 6 * 2 = 120.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(r.quads * 6), GL_UNSIGNED_SHORT,
                       offsetOf(r.firstQuad * 6 * sizeof(uint16_t)));
        ++stats.drawCalls;
    }
    stats.uiQuads += static_cast<int>(vertices_.size() / 4);
    glBindVertexArray(0);
}

}  // namespace ts


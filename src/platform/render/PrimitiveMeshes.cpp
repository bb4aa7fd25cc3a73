/*
 * Builds the stock shapes as indexed triangle lists with normals and texture coordinates. The two
 * boxes run over the same six faces and let faceGrid() place a grid on each, differing only in the
 * grid lines and in how a grid point becomes a vertex. The cylinder and sphere sweep angles
 * instead and repeat their first column at the end, so that the texture can wrap. Vertices are
 * shared within a smooth surface but not across hard edges, where the normals differ.
 */
#include "platform/render/PrimitiveMeshes.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>

namespace ts::primitives {

namespace {

struct Face {
    glm::vec3 n, u, v;  // u x v = n, so (u, v) order is counter-clockwise seen from outside
};
constexpr Face kFaces[6] = {
    {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
};

// Narrows to the 16-bit index type, so a mesh has to stay within 65536 vertices.
uint16_t index(size_t i) { return static_cast<uint16_t>(i); }

// Grid over one face whose corner (s, t) maps through `place`; quads become two triangles.
template <class Place>
void faceGrid(MeshData& m, const std::vector<float>& us, const std::vector<float>& vs, Place place) {
    // Each call appends after what is there and indexes from this base, so faces do not share
    // vertices and each keeps its own normals and uv.
    const size_t base = m.vertices.size();
    for (float t : vs)
        for (float s : us) m.vertices.push_back(place(s, t));
    const size_t cols = us.size();
    for (size_t j = 0; j + 1 < vs.size(); ++j)
        for (size_t i = 0; i + 1 < cols; ++i) {
            // Corners in counter-clockwise order: on a 2 by 2 grid with base 4 they are a = 4, b =
            // 5, c = 7, d = 6.
            const size_t a = base + j * cols + i, b = a + 1, c = a + cols + 1, d = a + cols;
            m.addTriangle(index(a), index(b), index(c));
            m.addTriangle(index(a), index(c), index(d));
        }
}

// Grid lines along one axis of a rounded box: the flat middle plus `steps` lines per rounded
// band, spaced so the normals turn in equal angles up to the 45-degree seam with the next face.
std::vector<float> roundedAxis(float half, float inner, float radius, int steps, int divisions) {
    // With half 0.5, inner 0.3, radius 0.2, two steps and one division the lines are -0.5, -0.383,
    // -0.3, 0.3, 0.383 and 0.5.
    std::vector<float> out;
    for (int k = steps; k >= 0; --k)
        out.push_back(-inner - radius * std::tan(glm::quarter_pi<float>() * static_cast<float>(k) / steps));
    // With no flat middle both bands meet at one line, set to exactly 0, instead of a row of
    // zero-width quads.
    if (inner > 1e-6f)
        for (int d = 1; d <= divisions; ++d) out.push_back(-inner + 2 * inner * static_cast<float>(d) / divisions);
    else
        out.back() = 0.0f;
    for (int k = 1; k <= steps; ++k)
        out.push_back(inner + radius * std::tan(glm::quarter_pi<float>() * static_cast<float>(k) / steps));
    // Sets the ends exactly, free of rounding from tan(), so that neighbouring faces meet without
    // cracks.
    out.front() = -half;
    out.back() = half;
    return out;
}

}  // namespace

MeshData box(const glm::vec3& size) {
    MeshData m;
    const std::vector<float> unit{0.0f, 1.0f};
    for (const Face& f : kFaces)
        faceGrid(m, unit, unit, [&](float s, float t) {
            MeshVertex v;
            v.position = (f.n * 0.5f + f.u * (s - 0.5f) + f.v * (t - 0.5f)) * size;
            v.normal = f.n;
            v.uv = {s, t};
            return v;
        });
    return m;
}

MeshData roundedBox(const glm::vec3& size, float radius, int steps, int divisions) {
    steps = std::max(steps, 1);
    divisions = std::max(divisions, 1);
    const glm::vec3 half = size * 0.5f;
    // The lower bound keeps p - core below from being zero. std::clamp needs ordered bounds, so
    // the smallest side must be at least 2e-4.
    const float r = std::clamp(radius, 1e-4f, std::min({half.x, half.y, half.z}));
    const glm::vec3 inner = half - r;
    MeshData m;
    for (const Face& f : kFaces) {
        const glm::vec3 au = glm::abs(f.u), av = glm::abs(f.v);
        const float hu = glm::dot(half, au), hv = glm::dot(half, av);
        const std::vector<float> us = roundedAxis(hu, glm::dot(inner, au), r, steps, divisions);
        const std::vector<float> vs = roundedAxis(hv, glm::dot(inner, av), r, steps, divisions);
        faceGrid(m, us, vs, [&](float s, float t) {
            const glm::vec3 p = f.n * glm::dot(half, glm::abs(f.n)) + f.u * s + f.v * t;
            // The nearest point of the inner box; the surface lies r away from it. With half 0.5
            // and r 0.2, the edge point (0.5, 0.5, 0) has core (0.3, 0.3, 0) and moves in to
            // (0.441, 0.441, 0).
            const glm::vec3 core = glm::clamp(p, -inner, inner);
            MeshVertex v;
            v.normal = glm::normalize(p - core);
            v.position = core + v.normal * r;
            v.uv = {s / (2 * hu) + 0.5f, t / (2 * hv) + 0.5f};
            return v;
        });
    }
    return m;
}

MeshData cylinder(int segments, float topRatio) {
    segments = std::max(segments, 3);
    const float rb = 0.5f, rt = 0.5f * std::clamp(topRatio, 0.0f, 4.0f);
    MeshData m;
    // The height is 1, so the side leans by rb - rt: a cylinder gives (1, 0), a cone (0.894,
    // 0.447).
    const glm::vec2 slope = glm::normalize(glm::vec2(1.0f, rb - rt));  // (radial, up) of the side normal
    // Runs one past the last segment: the seam needs two vertex pairs at the same place, with u =
    // 0 and u = 1.
    for (int i = 0; i <= segments; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / segments;
        const glm::vec3 dir(std::sin(a), 0.0f, std::cos(a));
        const float u = static_cast<float>(i) / segments;
        MeshVertex lo, hi;
        lo.position = dir * rb + glm::vec3(0, -0.5f, 0);
        hi.position = dir * rt + glm::vec3(0, 0.5f, 0);
        lo.normal = hi.normal = glm::normalize(dir * slope.x + glm::vec3(0, slope.y, 0));
        lo.uv = {u, 0.0f};
        hi.uv = {u, 1.0f};
        m.vertices.insert(m.vertices.end(), {lo, hi});
    }
    for (int i = 0; i < segments; ++i) {
        const auto b0 = index(2 * i), t0 = index(2 * i + 1), b1 = index(2 * i + 2), t1 = index(2 * i + 3);
        m.addTriangle(b0, b1, t1);
        m.addTriangle(b0, t1, t0);
    }
    // The caps get vertices of their own because their normals point straight up or down. A cone's
    // top has no radius and is skipped.
    for (int side = 0; side < 2; ++side) {
        const bool top = side == 1;
        const float r = top ? rt : rb;
        if (r < 1e-6f) continue;
        const float y = top ? 0.5f : -0.5f;
        const size_t centre = m.vertices.size();
        MeshVertex c;
        c.position = {0, y, 0};
        c.normal = {0, top ? 1.0f : -1.0f, 0};
        c.uv = {0.5f, 0.5f};
        m.vertices.push_back(c);
        for (int i = 0; i < segments; ++i) {
            const float a = glm::two_pi<float>() * static_cast<float>(i) / segments;
            MeshVertex v = c;
            v.position = {std::sin(a) * r, y, std::cos(a) * r};
            v.uv = {0.5f + std::sin(a) * 0.5f, 0.5f + std::cos(a) * 0.5f};
            m.vertices.push_back(v);
        }
        for (int i = 0; i < segments; ++i) {
            // The rim wraps round to its first vertex; unlike the side, a cap has no texture seam.
            const auto a = index(centre + 1 + i), b = index(centre + 1 + (i + 1) % segments);
            // Seen from below the rim runs the other way, so the bottom swaps the order to face
            // outward.
            if (top) m.addTriangle(index(centre), a, b);
            else m.addTriangle(index(centre), b, a);
        }
    }
    return m;
}

MeshData sphere(int rings, int segments) {
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    MeshData m;
    for (int j = 0; j <= rings; ++j) {
        const float phi = glm::pi<float>() * static_cast<float>(j) / rings;
        for (int i = 0; i <= segments; ++i) {
            const float a = glm::two_pi<float>() * static_cast<float>(i) / segments;
            MeshVertex v;
            v.normal = {std::sin(phi) * std::sin(a), std::cos(phi), std::sin(phi) * std::cos(a)};
            v.position = v.normal * 0.5f;
            v.uv = {static_cast<float>(i) / segments, 1.0f - static_cast<float>(j) / rings};
            m.vertices.push_back(v);
        }
    }
    const int cols = segments + 1;
    for (int j = 0; j < rings; ++j)
        for (int i = 0; i < segments; ++i) {
            const auto up0 = index(j * cols + i), up1 = index(j * cols + i + 1);
            const auto lo0 = index((j + 1) * cols + i), lo1 = index((j + 1) * cols + i + 1);
            // At a pole one triangle of each quad shrinks to a line and is left out. Ten rings of
            // 16 segments give 2 * 16 * 9 = 288 triangles.
            if (j != rings - 1) m.addTriangle(lo0, lo1, up1);
            if (j != 0) m.addTriangle(lo0, up1, up0);
        }
    return m;
}

MeshData quad() {
    MeshData m;
    const glm::vec2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (const glm::vec2& c : corners) {
        MeshVertex v;
        v.position = {c.x, c.y, 0.0f};
        v.normal = {0, 0, -1};
        v.uv = c + 0.5f;
        m.vertices.push_back(v);
    }
    // Wound clockwise as seen from +Z, which makes it counter-clockwise from -Z, the side the
    // normal faces.
    m.addTriangle(0, 3, 2);
    m.addTriangle(0, 2, 1);
    return m;
}

}  // namespace ts::primitives

/*
 * Merges and reshapes CPU meshes before they go to the GPU. append bakes a transform and a tint
 * into copied vertices, faceted splits shared corners so that triangles can have flat normals, and
 * the bounds functions scan positions only, ignoring morph offsets. An empty mesh reports zero for
 * both bounds.
 */
#include "platform/render/MeshData.h"

#include <limits>

namespace ts {

bool MeshData::append(const MeshData& part, const glm::mat4& m, const glm::vec4& color) {
    // Checked before anything is changed, so a refused part leaves the mesh as it was.
    if (vertices.size() + part.vertices.size() > std::numeric_limits<uint16_t>::max()) return false;
    const auto base = static_cast<uint16_t>(vertices.size());
    const glm::mat3 linear(m);
    // The inverse transpose keeps normals perpendicular to the surface under uneven scaling; it
    // needs a matrix that can be inverted.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    // Adding 0.5 before the cast rounds instead of truncating: a channel of 0.5 becomes 128.
    const glm::u8vec4 tint(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
    for (const MeshVertex& v : part.vertices) {
        MeshVertex out = v;
        out.position = glm::vec3(m * glm::vec4(v.position, 1.0f));
        out.normal = glm::normalize(normalMatrix * v.normal);
        // A morph is an offset, not a point, so the translation must not be applied to it.
        out.morph = linear * v.morph;
        out.color = glm::u8vec4((glm::vec4(v.color) * glm::vec4(tint)) / 255.0f + 0.5f);
        vertices.push_back(out);
    }
    for (uint16_t i : part.indices) indices.push_back(static_cast<uint16_t>(base + i));
    return true;
}

MeshData MeshData::faceted() const {
    MeshData out;
    out.vertices.reserve(indices.size());
    out.indices.reserve(indices.size());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        MeshVertex a = vertices[indices[i]], b = vertices[indices[i + 1]], c = vertices[indices[i + 2]];
        const glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
        const float len = glm::length(n);
        // A triangle with almost no area has no usable normal and is dropped, which also avoids
        // dividing by zero.
        if (len < 1e-9f) continue;
        a.normal = b.normal = c.normal = n / len;
        const auto base = static_cast<uint16_t>(out.vertices.size());
        out.vertices.insert(out.vertices.end(), {a, b, c});
        out.addTriangle(base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2));
    }
    return out;
}

glm::vec3 MeshData::boundsMin() const {
    if (vertices.empty()) return glm::vec3(0.0f);
    glm::vec3 lo(std::numeric_limits<float>::max());
    for (const MeshVertex& v : vertices) lo = glm::min(lo, v.position);
    return lo;
}

glm::vec3 MeshData::boundsMax() const {
    if (vertices.empty()) return glm::vec3(0.0f);
    glm::vec3 hi(std::numeric_limits<float>::lowest());
    for (const MeshVertex& v : vertices) hi = glm::max(hi, v.position);
    return hi;
}

}  // namespace ts

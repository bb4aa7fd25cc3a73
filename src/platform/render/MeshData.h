#pragma once
// A mesh on the CPU: vertices with colour and a morph offset, 16-bit indices, bounds.
// Built once per shape or model, then uploaded; never touched per frame.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>
#include <vector>

namespace ts {

struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
    glm::u8vec4 color{255};
    glm::vec3 morph{0.0f};  // offset at full blend-shape weight
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;

    void addTriangle(uint16_t a, uint16_t b, uint16_t c) { indices.insert(indices.end(), {a, b, c}); }
    // Appends `part` moved by `m`, painted `color`. False when the 16-bit index range is full.
    bool append(const MeshData& part, const glm::mat4& m, const glm::vec4& color);
    // One vertex per triangle corner with the face normal: the faceted low-poly look.
    MeshData faceted() const;
    glm::vec3 boundsMin() const;
    glm::vec3 boundsMax() const;
};

}  // namespace ts

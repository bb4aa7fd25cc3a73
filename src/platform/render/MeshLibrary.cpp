/*
 * Uploads meshes to OpenGL and caches them as RenderModels, by shape for primitives and by name
 * for composed models. get is the way in: on a miss it makes CPU meshes, build uploads the
 * submeshes and gathers bounds and flags, and the result is stored for later calls. The vertex
 * layout is recorded in the VAO by upload, while the per-instance pointers are left to
 * bindInstances before each draw. GL objects belong to meshes_ and are released only by the
 * destructor, so a GL context must still be current then.
 */
#include "platform/render/MeshLibrary.h"

#include <cstddef>

#include "platform/render/MeshInstance.h"
#include "platform/render/ModelRegistry.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/ShaderSources.h"

namespace ts {

namespace {

const void* offsetOf(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

MeshData primitiveMesh(MeshShape shape) {
    switch (shape) {
        case MeshShape::Box: return primitives::box();
        case MeshShape::RoundedBox: return primitives::roundedBox();
        case MeshShape::Cylinder: return primitives::cylinder(20);
        case MeshShape::Sphere: return primitives::sphere(10, 18);
        case MeshShape::Quad:
        case MeshShape::Model: break;
    }
    return primitives::quad();
}

}  // namespace

MeshLibrary::~MeshLibrary() {
    for (auto& m : meshes_) {
        glDeleteVertexArrays(1, &m->vao);
        glDeleteBuffers(1, &m->vbo);
        glDeleteBuffers(1, &m->ibo);
    }
}

void MeshLibrary::bindInstances(GLuint buffer, size_t offset) {
    using namespace shaders;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const GLsizei stride = sizeof(MeshInstance);
    // A mat4 attribute takes four consecutive locations, one per column, with the columns 16 bytes
    // apart.
    for (int i = 0; i < 4; ++i)
        glVertexAttribPointer(kModel0 + i, 4, GL_FLOAT, GL_FALSE, stride,
                              offsetOf(offset + offsetof(MeshInstance, model) + sizeof(glm::vec4) * i));
    glVertexAttribPointer(kInstColor, 4, GL_FLOAT, GL_FALSE, stride, offsetOf(offset + offsetof(MeshInstance, color)));
    glVertexAttribPointer(kInstUv, 4, GL_FLOAT, GL_FALSE, stride, offsetOf(offset + offsetof(MeshInstance, uv)));
    glVertexAttribPointer(kInstParams, 4, GL_FLOAT, GL_FALSE, stride, offsetOf(offset + offsetof(MeshInstance, params)));
}

const GpuMesh* MeshLibrary::upload(const MeshData& m) {
    using namespace shaders;
    auto g = std::make_unique<GpuMesh>();
    // Ids start at 1 and stay unique because nothing is removed from meshes_ before destruction.
    g->id = static_cast<uint32_t>(meshes_.size() + 1);
    g->indexCount = static_cast<GLsizei>(m.indices.size());
    glGenVertexArrays(1, &g->vao);
    glGenBuffers(1, &g->vbo);
    glGenBuffers(1, &g->ibo);
    glBindVertexArray(g->vao);
    glBindBuffer(GL_ARRAY_BUFFER, g->vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.vertices.size() * sizeof(MeshVertex)), m.vertices.data(),
                 GL_STATIC_DRAW);
    // The index buffer binding is part of the VAO's state, so it must be made while the VAO is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g->ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(uint16_t)),
                 m.indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = sizeof(MeshVertex);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, offsetOf(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride, offsetOf(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(kUv);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, offsetOf(offsetof(MeshVertex, uv)));
    glEnableVertexAttribArray(kColor);
    // Normalised bytes reach the shader as 0 to 1, so 255 arrives as 1.0.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, offsetOf(offsetof(MeshVertex, color)));
    glEnableVertexAttribArray(kMorph);
    glVertexAttribPointer(kMorph, 3, GL_FLOAT, GL_FALSE, stride, offsetOf(offsetof(MeshVertex, morph)));
    // This relies on the instance locations being consecutive from kModel0 to kInstParams. A
    // divisor of 1 advances them once per instance instead of once per vertex.
    for (int a = kModel0; a <= kInstParams; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
    // Held through unique_ptr so that the address returned here survives growth of the vector;
    // submeshes and batch items keep it as a raw pointer.
    meshes_.push_back(std::move(g));
    return meshes_.back().get();
}

RenderModel MeshLibrary::build(const BuiltModel& built) {
    RenderModel r;
    r.joints = built.joints;
    bool first = true;
    for (const BuiltSubmesh& s : built.submeshes) {
        // A submesh can be empty when its parts were refused for size; skipping it avoids an empty
        // draw.
        if (s.mesh.indices.empty()) continue;
        r.subs.push_back({upload(s.mesh), s.joint, s.materialSlot, s.translucent, s.texture});
        const glm::vec3 lo = s.mesh.boundsMin(), hi = s.mesh.boundsMax();
        // The first submesh replaces the default bounds rather than extending them. A model with
        // no submeshes keeps the default of -0.5 to 0.5.
        r.boundsMin = first ? lo : glm::min(r.boundsMin, lo);
        r.boundsMax = first ? hi : glm::max(r.boundsMax, hi);
        first = false;
        for (const MeshVertex& v : s.mesh.vertices)
            if (v.morph != glm::vec3(0.0f)) {
                r.hasMorph = true;
                break;
            }
    }
    for (const BuiltJoint& j : r.joints) r.animated = r.animated || j.motion != JointMotion::None;
    problems_.insert(problems_.end(), built.problems.begin(), built.problems.end());
    return r;
}

// A returned primitive stays valid as long as the library. A composed model's pointer is good only
// until a later call for a composed model sees a new registry version and clears the map, so fetch
// it again rather than keeping it.
const RenderModel* MeshLibrary::get(MeshShape shape, const std::string& model) {
    if (shape != MeshShape::Model) {
        auto& slot = primitives_[static_cast<int>(shape)];
        if (!slot) {
            BuiltModel b;
            b.submeshes.push_back({primitiveMesh(shape), -1, 0, false, {}});
            slot = std::make_unique<RenderModel>(build(b));
        }
        return slot.get();
    }
    if (registryVersion_ != ModelRegistry::version()) {
        // Meshes of replaced models stay allocated until the library goes; registering is rare.
        models_.clear();
        registryVersion_ = ModelRegistry::version();
    }
    auto it = models_.find(model);
    if (it != models_.end()) return &it->second;
    const ModelDef* def = ModelRegistry::find(model);
    if (!def) {
        // Remembered as a box, so the fault is reported once and costs nothing after.
        problems_.push_back("model '" + model + "' is not registered; drawn as a box");
        // The copy has its own map entry but points at the box's existing GPU mesh, so nothing
        // more is uploaded.
        return &models_.emplace(model, *get(MeshShape::Box, {})).first->second;
    }
    BuiltModel b = buildModel(*def);
    // The prefix has to be added before build, which copies these lines into problems_.
    for (std::string& p : b.problems) p = "model '" + model + "': " + p;
    return &models_.emplace(model, build(b)).first->second;
}

}  // namespace ts

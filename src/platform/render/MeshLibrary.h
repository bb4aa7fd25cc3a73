#pragma once
// GPU copies of the built-in shapes and the composed models, made on first use and kept.
// A model registered again after it was uploaded is rebuilt on its next use.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Gl.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelBuilder.h"

namespace ts {

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    uint32_t id = 0;  // small, stable: the batch key
};

struct RenderModel {
    struct Sub {
        const GpuMesh* mesh;
        int joint, materialSlot;
        bool translucent;
        std::string texture;
    };
    std::vector<BuiltJoint> joints;
    std::vector<Sub> subs;
    glm::vec3 boundsMin{-0.5f}, boundsMax{0.5f};
    bool animated = false;  // some joint has a motion
    bool hasMorph = false;
};

class MeshLibrary {
public:
    MeshLibrary() = default;
    ~MeshLibrary();
    MeshLibrary(const MeshLibrary&) = delete;
    MeshLibrary& operator=(const MeshLibrary&) = delete;

    // The model for a renderer's shape; for MeshShape::Model by name (an unknown name gets a
    // box, and a line in takeProblems()).
    const RenderModel* get(MeshShape shape, const std::string& model);
    const GpuMesh& quad() { return *get(MeshShape::Quad, {})->subs[0].mesh; }
    const GpuMesh& box() { return *get(MeshShape::Box, {})->subs[0].mesh; }
    // Problems met while building models, taken by the renderer for the log.
    std::vector<std::string> takeProblems() {
        std::vector<std::string> out;
        out.swap(problems_);
        return out;
    }

    // Meshes uploaded so far.
    int uploads() const { return static_cast<int>(meshes_.size()); }

    // Points the per-instance attributes of the bound VAO at `offset` bytes into `buffer`.
    static void bindInstances(GLuint buffer, size_t offset);

private:
    RenderModel build(const BuiltModel& built);
    const GpuMesh* upload(const MeshData& m);

    std::vector<std::unique_ptr<GpuMesh>> meshes_;
    std::unique_ptr<RenderModel> primitives_[5];
    std::map<std::string, RenderModel> models_;
    unsigned registryVersion_ = ~0u;
    std::vector<std::string> problems_;
};

}  // namespace ts

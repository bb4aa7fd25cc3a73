#pragma once
// Collects a frame's mesh instances and draws them with one instanced call per run of
// equal mesh and texture: opaque ones grouped by that key, blended ones back to front.
// The arrays keep their capacity between frames, so a steady scene allocates nothing.
#include <cstdint>
#include <vector>

#include "platform/render/Gl.h"
#include "platform/render/MeshInstance.h"
#include "platform/render/RenderStats.h"

namespace ts {

class PictureHash;

struct GpuMesh;

enum class MeshQueue : uint8_t { Opaque, Shadow, Transparent };

class MeshBatcher {
public:
    MeshBatcher();
    ~MeshBatcher();
    MeshBatcher(const MeshBatcher&) = delete;
    MeshBatcher& operator=(const MeshBatcher&) = delete;

    void begin();
    // `depth`: distance from the eye, orders the transparent queue.
    void add(MeshQueue q, const GpuMesh& mesh, GLuint texture, float depth, const MeshInstance& inst);
    // Sorts every queue into its draws; upload() then sends all instances in one buffer write.
    void arrange();
    void upload();
    void addTo(PictureHash& hash) const;
    // Issues the queue's draws with the mesh program bound (texture unit 0).
    void draw(MeshQueue q, RenderStats& stats) const;
    size_t size(MeshQueue q) const { return items_[static_cast<int>(q)].size(); }

private:
    struct Item {
        uint64_t key;
        float depth;
        uint32_t instance;
        const GpuMesh* mesh;
        GLuint texture;
    };
    struct Run {
        const GpuMesh* mesh;
        GLuint texture;
        uint32_t first, count;
    };
    std::vector<Item> items_[3];
    std::vector<Run> runs_[3];
    std::vector<MeshInstance> instances_, staging_;
    GLuint buffer_ = 0;
    size_t bufferBytes_ = 0;
};

}  // namespace ts

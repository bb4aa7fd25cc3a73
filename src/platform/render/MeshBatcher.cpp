/*
 * Sorts a frame's mesh instances into runs that one instanced call can draw. The order is begin(),
 * add() for each instance, arrange(), upload(), then draw() per queue; addTo() hashes what
 * arrange() left. Sorting moves small items that index the instances, and arrange() then copies
 * the instances into staging_ in draw order. Items and runs hold mesh pointers, so the meshes must
 * outlive the draws.
 */
#include "platform/render/MeshBatcher.h"

#include <algorithm>

#include "platform/render/MeshLibrary.h"
#include "platform/render/PictureHash.h"

namespace ts {

// Construction and destruction both call GL, so each needs the context current.
MeshBatcher::MeshBatcher() { glGenBuffers(1, &buffer_); }

MeshBatcher::~MeshBatcher() { glDeleteBuffers(1, &buffer_); }

void MeshBatcher::begin() {
    for (auto& q : items_) q.clear();
    for (auto& r : runs_) r.clear();
    instances_.clear();
}

void MeshBatcher::add(MeshQueue q, const GpuMesh& mesh, GLuint texture, float depth, const MeshInstance& inst) {
    // Mesh 3 with texture 7 gives 0x0000000300000007, so sorting groups by mesh first, then by
    // texture.
    const uint64_t key = (static_cast<uint64_t>(mesh.id) << 32) | texture;
    items_[static_cast<int>(q)].push_back({key, depth, static_cast<uint32_t>(instances_.size()), &mesh, texture});
    instances_.push_back(inst);
}

void MeshBatcher::arrange() {
    staging_.clear();
    for (int q = 0; q < 3; ++q) {
        auto& items = items_[q];
        // Blending needs the farthest drawn first, so equal meshes merge here only when they end
        // up adjacent: A A B A makes three runs.
        if (q == static_cast<int>(MeshQueue::Transparent))
            std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
        else
            std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.key < b.key; });
        for (const Item& it : items) {
            // The index runs on across the queues, which share one buffer: after 10 opaque
            // instances the first shadow run starts at 10.
            const auto index = static_cast<uint32_t>(staging_.size());
            staging_.push_back(instances_[it.instance]);
            auto& runs = runs_[q];
            if (!runs.empty() && runs.back().mesh == it.mesh && runs.back().texture == it.texture)
                ++runs.back().count;
            else
                runs.push_back({it.mesh, it.texture, index, 1});
        }
    }
}

void MeshBatcher::addTo(PictureHash& hash) const {
    hash.bytes(staging_.data(), staging_.size() * sizeof(MeshInstance));
    for (const auto& runs : runs_) {
        hash.value(runs.size());
        for (const Run& r : runs) {
            hash.value(r.mesh);
            hash.value(r.texture);
            // The run's start needs no hashing, as it is the sum of the counts before it.
            hash.value(r.count);
        }
    }
}

void MeshBatcher::upload() {
    if (staging_.empty()) return;
    const size_t bytes = staging_.size() * sizeof(MeshInstance);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Grows by half as much again and does not shrink: 100 instances reserve room for 150, and 10
    // reserve the minimum of 64.
    if (bytes > bufferBytes_) bufferBytes_ = std::max(bytes + bytes / 2, size_t{64} * sizeof(MeshInstance));
    // Orphan, then fill: the driver need not wait for last frame's draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferBytes_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), staging_.data());
}

void MeshBatcher::draw(MeshQueue q, RenderStats& stats) const {
    for (const Run& r : runs_[static_cast<int>(q)]) {
        glBindVertexArray(r.mesh->vao);
        // GLES 3.0 instanced draws have no base instance, so the attributes are pointed at the
        // run's first instance instead.
        MeshLibrary::bindInstances(buffer_, r.first * sizeof(MeshInstance));
        glBindTexture(GL_TEXTURE_2D, r.texture);
        glDrawElementsInstanced(GL_TRIANGLES, r.mesh->indexCount, GL_UNSIGNED_SHORT, nullptr,
                                static_cast<GLsizei>(r.count));
        ++stats.drawCalls;
        stats.meshInstances += static_cast<int>(r.count);
        // Three indices make a triangle: 5 instances of a 36-index mesh add 60.
        stats.triangles += static_cast<int>(r.count) * r.mesh->indexCount / 3;
    }
    glBindVertexArray(0);
}

}  // namespace ts

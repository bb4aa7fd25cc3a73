#pragma once
// Turns a composed model into meshes ready to upload: one mesh per joint, material slot
// and opacity, with the blend-shape offsets of the bulging parts filled in.
#include <string>
#include <vector>

#include "platform/render/JointMotion.h"
#include "platform/render/MeshData.h"
#include "platform/render/ModelDef.h"

namespace ts {

struct BuiltJoint {
    int parent = -1;  // index into joints, or -1 for the model root
    glm::vec3 pivot{0.0f};
    JointMotion motion = JointMotion::None;
};

struct BuiltSubmesh {
    MeshData mesh;
    int joint = -1;       // -1: moves with the model
    int materialSlot = 0;
    bool translucent = false;  // some part colour has alpha below 1
    std::string texture;
};

struct BuiltModel {
    std::vector<BuiltJoint> joints;  // parents before children
    std::vector<BuiltSubmesh> submeshes;
    std::vector<std::string> problems;  // unknown joints, too many vertices
};

BuiltModel buildModel(const ModelDef& def);
// The unit mesh of one part shape (before size and placement).
MeshData partMesh(const ModelPart& p);

}  // namespace ts

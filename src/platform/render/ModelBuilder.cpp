/*
 * Assembles a ModelDef into joints and merged submeshes. buildModel resolves joint names to
 * indices, finds the height range of the bulging parts, then places each part's mesh from partMesh
 * into the submesh that matches its joint, slot, opacity and texture. Faults in the definition do
 * not stop the build: they are added to problems and the part or joint falls back or is left out.
 */
#include "platform/render/ModelBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/Transform.h"
#include "platform/render/PrimitiveMeshes.h"

namespace ts {

namespace {

// A blend shape that swells the model sideways, most at mid-height: offsets point away from
// the vertical axis, so coincident vertices on either side of an edge move together.
void addBulge(MeshData& m, size_t first, float amount, float yLo, float yHi) {
    // The lower limit keeps the division below finite when the range has no height.
    const float span = std::max(yHi - yLo, 1e-4f);
    for (size_t i = first; i < m.vertices.size(); ++i) {
        MeshVertex& v = m.vertices[i];
        const glm::vec2 radial(v.position.x, v.position.z);
        const float len = glm::length(radial);
        // A vertex on the axis has no sideways direction, so it keeps its morph unchanged.
        if (len < 1e-5f) continue;
        // Half a sine wave over the height: with yLo = 0 and yHi = 2, y = 1 gets the full amount,
        // y = 0.5 about 0.71 of it, and both ends none.
        const float profile = std::sin(glm::pi<float>() * std::clamp((v.position.y - yLo) / span, 0.0f, 1.0f));
        v.morph = glm::vec3(radial.x / len, 0.0f, radial.y / len) * amount * profile;
    }
}

}  // namespace

MeshData partMesh(const ModelPart& p) {
    MeshData m;
    switch (p.shape) {
        case PartShape::Box: m = primitives::box(); break;
        case PartShape::RoundedBox:
            // Sized here rather than scaled, so corners stay round on long parts; small bevels need fewer steps.
            m = primitives::roundedBox(p.size, p.roundness, p.roundness < 0.04f ? 1 : 2, p.bulge > 0 ? 6 : 1);
            break;
        case PartShape::Cylinder: m = primitives::cylinder(p.segments, 1.0f); break;
        case PartShape::Cone: m = primitives::cylinder(p.segments, p.topRatio); break;
        case PartShape::Sphere: m = primitives::sphere(std::max(p.segments / 2, 3), p.segments); break;
        case PartShape::Quad: m = primitives::quad(); break;
    }
    if ((p.shape == PartShape::Cylinder || p.shape == PartShape::Cone) && p.segments == 4) {
        // Four segments make a square frustum: turn it square to the axes and fill the unit cube.
        MeshData square;
        // The turn applies first, then the scale. A corner on an axis at radius 0.5 turns to about
        // 0.354 in x and z, and the factor of about 1.414 brings both back to 0.5.
        const glm::mat4 fit = glm::scale(glm::mat4(1.0f), {std::sqrt(2.0f), 1.0f, std::sqrt(2.0f)}) *
                              glm::rotate(glm::mat4(1.0f), glm::quarter_pi<float>(), {0, 1, 0});
        square.append(m, fit, glm::vec4(1.0f));
        m = std::move(square);
    }
    // Done last, so the flat normals come from the final corner positions.
    if (p.faceted) m = m.faceted();
    return m;
}

BuiltModel buildModel(const ModelDef& def) {
    BuiltModel out;
    // Searches the whole definition, including joints not built yet; with duplicate names the
    // first one wins.
    auto jointIndex = [&](const std::string& name) {
        for (size_t i = 0; i < def.joints.size(); ++i)
            if (def.joints[i].name == name) return static_cast<int>(i);
        return -1;
    };
    for (const ModelJoint& j : def.joints) {
        BuiltJoint b;
        b.pivot = j.pivot;
        b.motion = jointMotionFor(j.name);
        b.parent = j.parent.empty() ? -1 : jointIndex(j.parent);
        // The size of out.joints is the current joint's own index here, so a parent that is
        // unknown, later or the joint itself is rejected and the joint hangs from the root. This
        // keeps parents before children.
        if (!j.parent.empty() && (b.parent < 0 || b.parent >= static_cast<int>(out.joints.size()))) {
            out.problems.push_back("joint '" + j.name + "': parent '" + j.parent + "' is not an earlier joint");
            b.parent = -1;
        }
        out.joints.push_back(b);
    }

    // One range is shared by all bulging parts so that they swell as a single body. It is taken
    // from position and size, without the parts' rotation.
    float yLo = 1e9f, yHi = -1e9f;
    for (const ModelPart& p : def.parts)
        if (p.bulge > 0) {
            yLo = std::min(yLo, p.position.y - p.size.y * 0.5f);
            yHi = std::max(yHi, p.position.y + p.size.y * 0.5f);
        }

    for (const ModelPart& p : def.parts) {
        int joint = p.joint.empty() ? -1 : jointIndex(p.joint);
        if (!p.joint.empty() && joint < 0)
            out.problems.push_back("part on unknown joint '" + p.joint + "': drawn with the model");
        const bool translucent = p.color.a < 0.999f;
        BuiltSubmesh* target = nullptr;
        // Parts can share a mesh only if they agree on all four properties, since a submesh
        // carries one value of each.
        for (BuiltSubmesh& s : out.submeshes)
            if (s.joint == joint && s.materialSlot == p.materialSlot && s.translucent == translucent &&
                s.texture == p.texture)
                target = &s;
        if (!target) {
            out.submeshes.push_back({MeshData{}, joint, p.materialSlot, translucent, p.texture});
            target = &out.submeshes.back();
        }
        const bool sized = p.shape == PartShape::RoundedBox;
        // Scale acts first, then rotation, then translation. A rounded box was already built at
        // its size, so scaling it again would apply the size twice.
        const glm::mat4 place = glm::translate(glm::mat4(1.0f), p.position) *
                                glm::mat4_cast(Transform::fromEuler(p.rotation)) *
                                glm::scale(glm::mat4(1.0f), sized ? glm::vec3(1.0f) : p.size);
        // Taken before the append, so that addBulge touches only this part's vertices.
        const size_t first = target->mesh.vertices.size();
        if (!target->mesh.append(partMesh(p), place, p.color)) {
            out.problems.push_back("model too large: parts past 65535 vertices are dropped");
            // Later parts are still tried, and a smaller one may fit.
            continue;
        }
        // Must follow the append, because the offsets are worked out from placed positions in
        // model space.
        if (p.bulge > 0) addBulge(target->mesh, first, p.bulge, yLo, yHi);
    }
    return out;
}

}  // namespace ts

// Meshes, composed models and procedural motions: the CPU side of the renderer.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <tuple>

#include "platform/render/JointMotion.h"
#include "platform/render/ModelBuilder.h"
#include "platform/render/ModelRegistry.h"
#include "platform/render/PrimitiveMeshes.h"
#include "world/GameModels.h"

using namespace ts;

namespace {

// Pairs a mesh with a name that test failures can show. The name is a bare pointer, so it has to
// outlive the struct, as a string literal does.
struct NamedMesh {
    const char* name;
    MeshData mesh;
};

// Lists closed solids only, because the outward test needs an inside. The flat quad has none and
// is tested on its own.
std::vector<NamedMesh> builtinShapes() {
    return {{"box", primitives::box()},
            {"roundedBox", primitives::roundedBox()},
            {"cylinder", primitives::cylinder(12)},
            {"cone", primitives::cylinder(12, 0.0f)},
            {"sphere", primitives::sphere(8, 12)}};
}

}  // namespace

TEST(PrimitiveMeshes, ClosedShapesFitTheUnitCubeAndFaceOutward) {
    for (const NamedMesh& s : builtinShapes()) {
        SCOPED_TRACE(s.name);
        EXPECT_NEAR(s.mesh.boundsMin().y, -0.5f, 1e-4f);
        EXPECT_NEAR(s.mesh.boundsMax().y, 0.5f, 1e-4f);
        // A corner of the unit cube lies at the square root of 0.75, about 0.866, from the centre,
        // so 0.87 leaves room for rounding only.
        EXPECT_LE(glm::length(glm::max(glm::abs(s.mesh.boundsMin()), glm::abs(s.mesh.boundsMax()))), 0.87f);
        // The loop reads three indices at a time, so a count that is no multiple of three has to
        // stop the test here.
        ASSERT_EQ(s.mesh.indices.size() % 3, 0u);
        for (size_t i = 0; i < s.mesh.indices.size(); i += 3) {
            const MeshVertex& a = s.mesh.vertices[s.mesh.indices[i]];
            const MeshVertex& b = s.mesh.vertices[s.mesh.indices[i + 1]];
            const MeshVertex& c = s.mesh.vertices[s.mesh.indices[i + 2]];
            const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
            // A triangle without area, such as one collapsed at a pole or a tip, has no direction
            // to test and would fail the checks below.
            if (glm::length(face) < 1e-7f) continue;
            // Counter-clockwise from outside: the winding normal leaves the centre, like the vertex normals.
            const glm::vec3 centre = (a.position + b.position + c.position) / 3.0f;
            // The shapes are centred on the origin and have no hollows, so the way from the origin
            // to a triangle's centre points outward.
            ASSERT_GT(glm::dot(face, centre), 0.0f) << "triangle " << i / 3;
            ASSERT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f) << "triangle " << i / 3;
        }
    }
}

TEST(PrimitiveMeshes, QuadFacesACameraLookingAlongPlusZ) {
    const MeshData q = primitives::quad();
    // The cross product of two edges gives the side the winding faces. A camera looking along +Z
    // sees the faces that point to -Z.
    const glm::vec3 face = glm::cross(q.vertices[q.indices[1]].position - q.vertices[q.indices[0]].position,
                                      q.vertices[q.indices[2]].position - q.vertices[q.indices[0]].position);
    EXPECT_LT(face.z, 0.0f);
    EXPECT_EQ(q.vertices[0].normal, glm::vec3(0, 0, -1));
}

TEST(PrimitiveMeshes, RoundedBoxKeepsItsSizeAndTurnsItsEdges) {
    // The sizes are full lengths, so 2.0 reaches from -1 to 1 and 0.5 from -0.25 to 0.25. The
    // radius of 0.1 is cut out of the box and does not add to it.
    const MeshData m = primitives::roundedBox({2.0f, 0.5f, 1.0f}, 0.1f);
    EXPECT_NEAR(m.boundsMax().x, 1.0f, 1e-4f);
    EXPECT_NEAR(m.boundsMax().y, 0.25f, 1e-4f);
    EXPECT_NEAR(m.boundsMin().z, -0.5f, 1e-4f);
    bool diagonal = false;  // some normal on a rounded edge, between two faces
    // A normal on a flat side has one component that is not zero. One with both x and y above 0.3
    // can come only from a rounded edge or corner.
    for (const MeshVertex& v : m.vertices) diagonal = diagonal || (std::abs(v.normal.x) > 0.3f && std::abs(v.normal.y) > 0.3f);
    EXPECT_TRUE(diagonal);
}

TEST(MeshData, FacetedGivesEachTriangleItsFaceNormal) {
    const MeshData f = primitives::sphere(4, 6).faceted();
    // One vertex for each index means that triangles share none, which lets each corner carry its
    // own face's normal. The loop then takes three vertices in a row as one triangle.
    ASSERT_EQ(f.vertices.size(), f.indices.size());
    for (size_t i = 0; i < f.vertices.size(); i += 3) {
        EXPECT_EQ(f.vertices[i].normal, f.vertices[i + 1].normal);
        EXPECT_EQ(f.vertices[i].normal, f.vertices[i + 2].normal);
    }
}

TEST(MeshData, AppendRefusesToOverflowSixteenBitIndices) {
    // The loop below ends only when append returns false, so the test relies on the refusal
    // itself.
    MeshData big;
    const MeshData sphere = primitives::sphere(40, 60);
    int appended = 0;
    while (big.append(sphere, glm::mat4(1.0f), glm::vec4(1.0f))) ++appended;
    EXPECT_GT(appended, 0);
    EXPECT_LE(big.vertices.size(), 65535u);
    // A refused append must leave the mesh as it was. Indices left over from the last attempt
    // would make this count too high.
    EXPECT_EQ(big.indices.size(), sphere.indices.size() * appended);
}

TEST(ModelRegistry, EveryStockModelBuildsCleanly) {
    // The game's models have to be in the registry before they can be looked up by name.
    registerGameModels();
    for (const char* name : {"character", "bill", "goldbar", "gem", "atm", "gate", "card", "hand", "coin", "conveyor", "cone"}) {
        SCOPED_TRACE(name);
        const ModelDef* def = ModelRegistry::find(name);
        ASSERT_NE(def, nullptr);
        const BuiltModel m = buildModel(*def);
        // The first problem is read only when the check fails, and then the list has at least one
        // entry, so front() is not called on an empty list.
        EXPECT_TRUE(m.problems.empty()) << m.problems.front();
        ASSERT_FALSE(m.submeshes.empty());
        for (const BuiltSubmesh& s : m.submeshes) EXPECT_FALSE(s.mesh.indices.empty());
    }
    EXPECT_EQ(ModelRegistry::find("no-such-model"), nullptr);
}

TEST(ModelRegistry, ContentCanAddAModelAndReplacingItBumpsTheVersion) {
    ModelDef d;
    ModelPart p;
    p.shape = PartShape::Sphere;
    // The stock sphere has a radius of 0.5, so a size of 2 puts its top at 1.0, which the last
    // check measures.
    p.size = glm::vec3(2.0f);
    d.parts.push_back(p);
    // The version is compared for being different, not for a step of one, so it may rise by any
    // amount.
    const unsigned before = ModelRegistry::version();
    ModelRegistry::add("test-ball", d);
    ASSERT_NE(ModelRegistry::find("test-ball"), nullptr);
    EXPECT_NE(ModelRegistry::version(), before);
    EXPECT_NEAR(buildModel(*ModelRegistry::find("test-ball")).submeshes[0].mesh.boundsMax().y, 1.0f, 1e-4f);
}

TEST(ModelBuilder, GroupsPartsByJointSlotAndOpacity) {
    const BuiltModel m = buildModel(*ModelRegistry::find("character"));
    std::map<std::tuple<int, int, bool>, int> groups;
    for (const BuiltSubmesh& s : m.submeshes) ++groups[{s.joint, s.materialSlot, s.translucent}];
    // Parts that share a joint, a slot and an opacity must be merged, so no combination may turn
    // up in two submeshes.
    for (const auto& [key, count] : groups) EXPECT_EQ(count, 1);
    int moving = 0;
    // A comparison adds 0 or 1, so the sum counts the joints that have a motion.
    for (const BuiltJoint& j : m.joints) moving += j.motion != JointMotion::None;
    EXPECT_EQ(moving, 6);
    const BuiltModel gate = buildModel(*ModelRegistry::find("gate"));
    bool translucentPanel = false;
    for (const BuiltSubmesh& s : gate.submeshes) translucentPanel = translucentPanel || (s.translucent && s.materialSlot == 1);
    EXPECT_TRUE(translucentPanel);
}

TEST(ModelBuilder, ReportsJointsThatDoNotExist) {
    ModelDef d;
    // The joint names a parent that does not exist and the part names a joint that does not exist.
    // The two faults are reported in that order, joints before parts.
    d.joints = {{"armL", "torso", {0, 0, 0}}};
    ModelPart p;
    p.joint = "tail";
    d.parts.push_back(p);
    const BuiltModel m = buildModel(d);
    ASSERT_EQ(m.problems.size(), 2u);
    EXPECT_NE(m.problems[0].find("torso"), std::string::npos);
    EXPECT_NE(m.problems[1].find("tail"), std::string::npos);
    EXPECT_EQ(m.submeshes.at(0).joint, -1);  // still drawn, with the model
}

TEST(ModelBuilder, AtmBulgeSwellsOutwardWithoutTearingEdges) {
    const BuiltModel m = buildModel(*ModelRegistry::find("atm"));
    // Vertices at the same place can be stored more than once, for instance with different
    // normals. Collecting the morph by position shows whether all copies move together.
    std::map<std::tuple<int, int, int>, glm::vec3> morphAt;
    bool swells = false;
    for (const BuiltSubmesh& s : m.submeshes)
        for (const MeshVertex& v : s.mesh.vertices) {
            // Positions are rounded to thousandths, so 0.1234 becomes 123 and copies that differ
            // by a rounding error usually share a key.
            const glm::ivec3 key(glm::round(v.position * 1000.0f));
            // The first vertex at a place sets the morph, and emplace leaves it unchanged when
            // another arrives, so later copies are compared with the first.
            auto [it, fresh] = morphAt.emplace(std::make_tuple(key.x, key.y, key.z), v.morph);
            if (!fresh) {
                EXPECT_LT(glm::length(it->second - v.morph), 1e-3f) << "a seam would open";
            }
            const glm::vec2 out(v.position.x, v.position.z);
            // Tiny shifts are left out because their direction says little. For the others the
            // sideways shift must point away from the vertical axis, as the vertex itself does.
            if (glm::length(v.morph) > 0.05f) {
                swells = true;
                EXPECT_GT(glm::dot(glm::vec2(v.morph.x, v.morph.z), out), 0.0f);
            }
        }
    EXPECT_TRUE(swells);
}

namespace {

glm::vec3 footOf(JointMotion leg, const MotionClock& c) {
    // The fourth component is 1 so that the pose's translation moves the point as well as its
    // rotation.
    return glm::vec3(jointPose(leg, c) * glm::vec4(0, -0.8f, 0, 1));  // a foot below the hip pivot
}

}  // namespace

TEST(JointMotion, RunningSwingsTheLegsInOppositeDirections) {
    MotionClock c;
    // Twelve steps are 0.2 s, by which time the run has to be nearly at full weight.
    for (int i = 0; i < 12; ++i) advanceMotion(c, 1.0f / 60, true, 0, 0);
    EXPECT_GT(c.runWeight, 0.9f);
    const float left = footOf(JointMotion::LegL, c).z, right = footOf(JointMotion::LegR, c).z;
    // The product is negative only when one foot is in front of the hip and the other behind it.
    EXPECT_LT(left * right, 0.0f);
    // Standing still eases back to the rest pose.
    for (int i = 0; i < 30; ++i) advanceMotion(c, 1.0f / 60, false, 0, 0);
    // The weight has to arrive at exactly zero within the half second, not just come close.
    EXPECT_EQ(c.runWeight, 0.0f);
    EXPECT_NEAR(footOf(JointMotion::LegL, c).z, 0.0f, 1e-4f);
}

TEST(JointMotion, SitTriggerBringsTheLegsForwardAndStopsTheRun) {
    MotionClock c;
    // The runner is still told to run in every step, so a run weight of zero shows that sitting
    // wins over running.
    for (int i = 0; i < 60; ++i) advanceMotion(c, 1.0f / 60, true, 1, 0);
    EXPECT_EQ(c.runWeight, 0.0f);
    // The foot is 0.8 from the hip, so 0.7 forward takes up most of the leg's length.
    EXPECT_GT(footOf(JointMotion::LegL, c).z, 0.7f);
    EXPECT_GT(footOf(JointMotion::LegR, c).z, 0.7f);
}

TEST(JointMotion, HandTriggerPlaysOnceAndReturnsToRest) {
    MotionClock c;
    // The trigger goes from 0 to 1 here and then stays at 1. Passing the same value again must not
    // start the motion anew.
    advanceMotion(c, 1.0f / 60, false, 0, 1);
    for (int i = 0; i < 15; ++i) advanceMotion(c, 1.0f / 60, false, 0, 1);
    const glm::vec3 tip = glm::vec3(jointPose(JointMotion::Palm, c) * glm::vec4(0, 1, 0, 1));
    EXPECT_LT(tip.z, -0.5f);  // slapped toward the runner
    // After another second the motion is over, which a negative hand time marks. A restart on the
    // repeated 1 would keep the time from settling there.
    for (int i = 0; i < 60; ++i) advanceMotion(c, 1.0f / 60, false, 0, 1);
    EXPECT_LT(c.handTime, 0.0f);
    // The pose must be exactly the identity, so a hand at rest keeps no trace of the motion.
    EXPECT_EQ(jointPose(JointMotion::Palm, c), glm::mat4(1.0f));
}

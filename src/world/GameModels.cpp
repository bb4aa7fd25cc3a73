// The stock models: low-poly, a few parts each, sized in metres with the origin where the
// game places them (feet for figures and machines, centre for pickups).
#include "world/GameModels.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "platform/render/ModelRegistry.h"

namespace {

using ts::ModelDef;
using ts::ModelPart;
using ts::ModelRegistry;
using ts::PartShape;

using glm::vec3;
using glm::vec4;

// Sets the fields common to the shapes; the others keep their ModelPart defaults until the caller
// changes them. Position is the part's centre and size its full extent: a shoe at y 0.07 with
// height 0.14 stands exactly on the ground.
ModelPart part(PartShape shape, vec3 position, vec3 size, vec4 color, ts::StringArg joint = "") {
    ModelPart p;
    p.shape = shape;
    p.position = position;
    p.size = size;
    p.color = color;
    p.joint = joint.c_str();
    return p;
}
ModelPart rounded(vec3 position, vec3 size, vec4 color, float radius, ts::StringArg joint = "") {
    ModelPart p = part(PartShape::RoundedBox, position, size, color, joint);
    p.roundness = radius;
    return p;
}
// A cone or frustum of `segments` sides whose top is `topRatio` of its base; faceted: flat-shaded.
ModelPart cone(vec3 position, vec3 size, vec4 color, int segments, float topRatio, bool faceted = false) {
    ModelPart p = part(PartShape::Cone, position, size, color);
    p.segments = segments;
    p.topRatio = topRatio;
    p.faceted = faceted;
    return p;
}

// Red, green, blue and alpha, from 0 to 1.
const vec4 kSkin{1.00f, 0.80f, 0.66f, 1};
const vec4 kShirt{1.00f, 1.00f, 1.00f, 1};  // tinted by the skin's material
const vec4 kPants{0.24f, 0.31f, 0.52f, 1};
const vec4 kShoe{0.16f, 0.16f, 0.20f, 1};
const vec4 kHair{0.36f, 0.22f, 0.14f, 1};
const vec4 kEye{0.10f, 0.10f, 0.14f, 1};
const vec4 kCash{0.40f, 0.78f, 0.42f, 1};
const vec4 kCashDark{0.22f, 0.56f, 0.30f, 1};
const vec4 kPaper{0.95f, 0.93f, 0.80f, 1};
const vec4 kGold{1.00f, 0.78f, 0.26f, 1};
const vec4 kGoldDeep{0.92f, 0.62f, 0.16f, 1};
const vec4 kGem{0.46f, 0.60f, 1.00f, 1};
const vec4 kMetal{0.74f, 0.77f, 0.82f, 1};
const vec4 kDark{0.13f, 0.15f, 0.21f, 1};

// Parts in slot 1 keep their own colour unless the renderer gives a second material; slot 0
// parts (the character's shirt, the hand's cuff) take the skin's colour.
ModelPart own(ModelPart p) {
    p.materialSlot = 1;
    return p;
}

ModelDef character() {
    ModelDef m;
    // Name, parent and pivot of each joint. Pivots are in model space, not relative to the parent:
    // the head's 1.52 lies just under the head sphere, whose lowest point is 1.76 - 0.23 = 1.53.
    // The parts name these joints, so a renamed joint must change in both places.
    m.joints = {{"body", "", {0, 0.92f, 0}}, {"head", "body", {0, 1.52f, 0}},
                {"armL", "body", {-0.36f, 1.46f, 0}}, {"armR", "body", {0.36f, 1.46f, 0}},
                {"legL", "body", {-0.13f, 0.88f, 0}}, {"legR", "body", {0.13f, 0.88f, 0}}};
    m.parts.push_back(rounded({0, 1.22f, 0}, {0.56f, 0.62f, 0.34f}, kShirt, 0.12f, "body"));
    m.parts.push_back(own(rounded({0, 0.9f, 0}, {0.5f, 0.22f, 0.3f}, kPants, 0.08f, "body")));
    m.parts.push_back(own(part(PartShape::Sphere, {0, 1.76f, 0}, vec3(0.46f), kSkin, "head")));
    m.parts.push_back(own(rounded({0, 1.95f, -0.03f}, {0.48f, 0.2f, 0.46f}, kHair, 0.09f, "head")));
    // The eye centres lie about 0.23 from the head's centre, which is the sphere's radius, so half
    // of each eye stands out. They are on the +z side, the way the figure faces.
    for (float x : {-0.09f, 0.09f}) {
        ModelPart eye = part(PartShape::Sphere, {x, 1.79f, 0.21f}, vec3(0.065f), kEye, "head");
        eye.segments = 8;
        m.parts.push_back(own(eye));
    }
    for (int side = 0; side < 2; ++side) {
        // Mirrors one set of limb measures across x = 0. Neighbouring parts overlap to hide the
        // seam: a trouser leg reaches down to 0.11 while its shoe rises to 0.14.
        const float s = side == 0 ? -1.0f : 1.0f;
        const char* arm = side == 0 ? "armL" : "armR";
        const char* leg = side == 0 ? "legL" : "legR";
        m.parts.push_back(rounded({0.37f * s, 1.24f, 0}, {0.16f, 0.5f, 0.17f}, kShirt, 0.07f, arm));
        m.parts.push_back(own(part(PartShape::Sphere, {0.37f * s, 0.96f, 0}, vec3(0.17f), kSkin, arm)));
        m.parts.push_back(own(rounded({0.13f * s, 0.48f, 0}, {0.2f, 0.74f, 0.22f}, kPants, 0.08f, leg)));
        m.parts.push_back(own(rounded({0.13f * s, 0.07f, 0.05f}, {0.22f, 0.14f, 0.34f}, kShoe, 0.06f, leg)));
    }
    return m;
}

ModelDef bill() {
    ModelDef m;
    m.parts.push_back(rounded({0, 0, 0}, {0.24f, 0.09f, 0.13f}, kCash, 0.02f));
    // The band is 0.006 larger than the note in height and depth, so it stands 0.003 proud on each
    // side; equal sizes would put two faces in one plane and make them flicker.
    m.parts.push_back(part(PartShape::Box, {0, 0, 0}, {0.05f, 0.096f, 0.136f}, kPaper));
    // Spans y 0.045 to 0.049: it rests on the note's top and ends just above the band's 0.048.
    m.parts.push_back(part(PartShape::Box, {0, 0.047f, 0}, {0.16f, 0.004f, 0.08f}, kCashDark));
    return m;
}

ModelDef goldbar() {
    ModelDef m;
    // Four sides and a top at 0.72 of the base give the sloped bar; the plate added next rises
    // 0.003 above its top at 0.045.
    m.parts.push_back(cone({0, 0, 0}, {0.24f, 0.09f, 0.13f}, kGold, 4, 0.72f, true));
    m.parts.push_back(part(PartShape::Box, {0, 0.046f, 0}, {0.1f, 0.004f, 0.05f}, kGoldDeep));
    return m;
}

ModelDef gem() {
    ModelDef m;
    m.parts.push_back(cone({0, 0.03f, 0}, {0.2f, 0.06f, 0.2f}, kGem, 8, 0.6f, true));
    // The lower half is a full cone turned point down. It fills y -0.1 to 0 and meets the upper
    // half, which fills 0 to 0.06, at the same width and with the same 8 sides.
    ModelPart pavilion = cone({0, -0.05f, 0}, {0.2f, 0.1f, 0.2f}, kGem, 8, 0.0f, true);
    pavilion.rotation = {180, 0, 0};
    m.parts.push_back(pavilion);
    return m;
}

ModelDef atm() {
    const vec4 body{0.26f, 0.48f, 0.90f, 1}, trim{0.95f, 0.96f, 1.0f, 1}, screen{0.12f, 0.26f, 0.30f, 1};
    ModelDef m;
    ModelPart shell = rounded({0, 0.8f, 0}, {0.9f, 1.6f, 0.6f}, body, 0.1f);
    shell.bulge = 0.18f;
    m.parts.push_back(shell);
    // The front is at -z. Each layer stands a little further out than the one behind: the shell
    // ends at -0.3, the trim at -0.32 and the screen at -0.327.
    ModelPart face[] = {
        part(PartShape::Box, {0, 1.12f, -0.3f}, {0.66f, 0.46f, 0.04f}, trim),
        part(PartShape::Box, {0, 1.12f, -0.322f}, {0.58f, 0.38f, 0.01f}, screen),
        part(PartShape::Box, {0, 0.74f, -0.31f}, {0.46f, 0.06f, 0.04f}, kDark),
        rounded({0, 0.5f, -0.31f}, {0.36f, 0.2f, 0.05f}, kMetal, 0.02f),
        rounded({0, 1.66f, 0}, {0.96f, 0.14f, 0.66f}, trim, 0.05f),
    };
    for (ModelPart& p : face) {
        // The same bulge as the shell's; change both together, or the details no longer match the
        // surface they sit on.
        p.bulge = 0.18f;
        m.parts.push_back(p);
    }
    return m;
}

ModelDef gate() {
    const vec4 post{0.95f, 0.96f, 1.0f, 1};
    ModelDef m;
    for (float x : {-1.3f, 1.3f}) m.parts.push_back(rounded({x, 1.1f, 0}, {0.2f, 2.2f, 0.2f}, post, 0.06f));
    m.parts.push_back(rounded({0, 2.25f, 0}, {2.8f, 0.24f, 0.22f}, post, 0.08f));
    // Fills the opening exactly: the posts' inner sides are at -1.2 and 1.2, and the panel is 2.4
    // wide. Its top at 2.15 reaches 0.02 into the beam. It is translucent and in slot 1, so a
    // second material can change it without touching the frame.
    ModelPart panel = part(PartShape::Box, {0, 1.1f, 0}, {2.4f, 2.1f, 0.04f}, {0.30f, 0.80f, 1.0f, 0.45f});
    panel.materialSlot = 1;
    m.parts.push_back(panel);
    return m;
}

ModelDef card() {
    ModelDef m;
    m.parts.push_back(rounded({0, 0, 0}, {1.7f, 1.07f, 0.08f}, {0.25f, 0.40f, 0.85f, 1}, 0.1f));
    // The chip and the number groups go on the -z face, the dark stripe on the +z face. The card's
    // faces are at -0.04 and 0.04, so offsets of 0.045 let these thin parts show.
    m.parts.push_back(rounded({-0.45f, 0.1f, -0.045f}, {0.3f, 0.24f, 0.02f}, kGold, 0.03f));
    m.parts.push_back(part(PartShape::Box, {0, 0.25f, 0.045f}, {1.7f, 0.2f, 0.01f}, kDark));
    for (int i = 0; i < 4; ++i)
        m.parts.push_back(part(PartShape::Box, {-0.45f + 0.3f * i, -0.3f, -0.045f}, {0.22f, 0.06f, 0.01f}, kPaper));
    return m;
}

// Skin keeps its colour; the cuff takes the material's.
ModelDef hand() {
    ModelDef m;
    // The four fingers share one joint and so bend together; the thumb has its own.
    m.joints = {{"palm", "", {0, 0, 0}}, {"finger", "palm", {0, 0.82f, 0}}, {"thumb", "palm", {0.38f, 0.3f, 0}}};
    m.parts.push_back(own(rounded({0, 0.45f, 0}, {0.8f, 0.76f, 0.26f}, kSkin, 0.12f, "palm")));
    ModelPart cuff = part(PartShape::Cylinder, {0, -0.12f, 0}, {0.72f, 0.3f, 0.4f}, {0.30f, 0.45f, 0.85f, 1}, "palm");
    m.parts.push_back(cuff);
    // Centre x and length of each finger. Adding half the length to 0.78 puts all four roots at
    // one height, inside the palm that ends at 0.83, while the tips differ: 1.20, 1.30, 1.33 and
    // 1.26.
    const float xs[] = {-0.29f, -0.097f, 0.097f, 0.29f};
    const float ls[] = {0.42f, 0.52f, 0.55f, 0.48f};
    for (int i = 0; i < 4; ++i)
        m.parts.push_back(own(rounded({xs[i], 0.78f + ls[i] * 0.5f, 0}, {0.17f, ls[i], 0.2f}, kSkin, 0.08f, "finger")));
    ModelPart thumb = rounded({0.52f, 0.52f, 0}, {0.18f, 0.42f, 0.2f}, kSkin, 0.08f, "thumb");
    // Leans the tip outward, toward +x and away from the fingers.
    thumb.rotation = {0, 0, -35};
    m.parts.push_back(own(thumb));
    return m;
}

ModelDef coin() {
    ModelDef m;
    ModelPart rim = part(PartShape::Cylinder, {0, 0, 0}, {0.5f, 0.08f, 0.5f}, kGoldDeep);
    // Turns the cylinder's axis from y to z, so the coin stands upright and shows its flat side.
    rim.rotation = {90, 0, 0};
    rim.segments = 20;
    // Copied after the rotation and side count are set, so the face matches the rim. It is
    // narrower but 0.02 thicker, which lifts it 0.01 above the rim on both sides.
    ModelPart face = rim;
    face.size = {0.38f, 0.1f, 0.38f};
    face.color = kGold;
    m.parts.push_back(rim);
    m.parts.push_back(face);
    return m;
}

ModelDef conveyor() {
    ModelDef m;
    m.parts.push_back(rounded({0, 0.15f, 0}, {1.3f, 0.3f, 4.0f}, {0.55f, 0.58f, 0.64f, 1}, 0.06f));
    ModelPart belt = part(PartShape::Box, {0, 0.31f, 0}, {1.1f, 0.04f, 3.9f}, {0.30f, 0.32f, 0.36f, 1});
    // A slot of its own lets a script scroll the belt's texture, as ConveyerMaterialAnim does with
    // the second material, while the frame stands still.
    belt.materialSlot = 1;
    belt.texture = "belt";
    m.parts.push_back(belt);
    for (float z : {-1.95f, 1.95f}) {
        ModelPart roller = part(PartShape::Cylinder, {0, 0.22f, z}, {0.2f, 1.2f, 0.2f}, kMetal);
        // Lays the roller across the belt: its length, 1.2 along y, now runs along x.
        roller.rotation = {0, 0, 90};
        roller.segments = 10;
        m.parts.push_back(roller);
    }
    return m;
}

ModelDef trafficCone() {
    ModelDef m;
    m.parts.push_back(cone({0, 0.4f, 0}, {0.44f, 0.7f, 0.44f}, {1.0f, 0.45f, 0.15f, 1}, 12, 0.12f));
    // The white band follows the cone's slope just outside it. At y 0.38 the cone is about 0.258
    // wide and the band 0.27; at y 0.50 they are about 0.191 and 0.2. Changing the cone's height
    // or taper means working out the band again.
    m.parts.push_back(cone({0, 0.44f, 0}, {0.27f, 0.12f, 0.27f}, {1, 1, 1, 1}, 12, 0.74f));
    m.parts.push_back(rounded({0, 0.03f, 0}, {0.56f, 0.06f, 0.56f}, {1.0f, 0.45f, 0.15f, 1}, 0.03f));
    return m;
}

}  // namespace

// Builds and adds the models on the first call; later calls return at once. The names are the keys
// the models are registered under, and the traffic cone's is plain "cone".
void registerGameModels() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    ModelRegistry::add("character", character());
    ModelRegistry::add("bill", bill());
    ModelRegistry::add("goldbar", goldbar());
    ModelRegistry::add("gem", gem());
    ModelRegistry::add("atm", atm());
    ModelRegistry::add("gate", gate());
    ModelRegistry::add("card", card());
    ModelRegistry::add("hand", hand());
    ModelRegistry::add("coin", coin());
    ModelRegistry::add("conveyor", conveyor());
    ModelRegistry::add("cone", trafficCone());
}

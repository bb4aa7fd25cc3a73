// The stock models: low-poly, a few parts each, sized in metres with the origin where the
// game places them (feet for figures and machines, centre for pickups). Tables of data, made
// into models by one loop: code part by part cost the page four times the bytes.
#include "world/GameModels.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <span>

#include "platform/render/ModelRegistry.h"

namespace {

using ts::PartShape;

using glm::vec3;
using glm::vec4;

// A part as the tables write it; the fields are ModelPart's.
struct PartRow {
    PartShape shape = PartShape::Box;
    vec3 position{0.0f};
    vec3 size{1.0f};
    vec4 color{1.0f};
    float roundness = 0.08f;
    int segments = 16;
    float topRatio = 0.0f;
    bool faceted = false;
    int materialSlot = 0;
    float bulge = 0.0f;
    vec3 rotation{0.0f};
    // Plain char pointers keep the row a compile-time constant; strings are made only in modelOf's
    // result, if at all.
    const char* joint = "";
    const char* texture = "";
};

// The other helpers build on this one. It sets what most rows need and leaves the remaining fields
// at PartRow's defaults, which the wrappers then change.
constexpr PartRow part(PartShape shape, vec3 position, vec3 size, vec4 color, const char* joint = "") {
    PartRow p;
    p.shape = shape;
    p.position = position;
    p.size = size;
    p.color = color;
    p.joint = joint;
    return p;
}
constexpr PartRow rounded(vec3 position, vec3 size, vec4 color, float radius, const char* joint = "") {
    PartRow p = part(PartShape::RoundedBox, position, size, color, joint);
    p.roundness = radius;
    return p;
}
// A cone or frustum of `segments` sides whose top is `topRatio` of its base; faceted: flat-shaded.
constexpr PartRow cone(vec3 position, vec3 size, vec4 color, int segments, float topRatio, bool faceted = false) {
    // There is no joint parameter: the models that use cones have no joints.
    PartRow p = part(PartShape::Cone, position, size, color);
    p.segments = segments;
    p.topRatio = topRatio;
    p.faceted = faceted;
    return p;
}

// Parts in slot 1 keep their own colour unless the renderer gives a second material; slot 0
// parts (the character's shirt, the hand's cuff) take the skin's colour.
constexpr PartRow own(PartRow p) {
    p.materialSlot = 1;
    return p;
}
// Like the other wrappers it takes a row by value and returns the changed copy, so calls nest
// freely, as in own(segments(part(...), 8)).
constexpr PartRow segments(PartRow p, int n) {
    p.segments = n;
    return p;
}
// A cylinder's length lies along y until turned: {90, 0, 0} lays it along z, {0, 0, 90} along x.
constexpr PartRow turned(PartRow p, vec3 degrees) {
    p.rotation = degrees;
    return p;
}
// Every part of the ATM goes through this. One left out would keep its size while the rest swells
// around it.
constexpr PartRow bulging(PartRow p) {
    p.bulge = 0.18f;  // the ATM's swell when it pays out
    return p;
}

constexpr vec4 kSkin{1.00f, 0.80f, 0.66f, 1};
constexpr vec4 kShirt{1.00f, 1.00f, 1.00f, 1};  // tinted by the skin's material
constexpr vec4 kPants{0.24f, 0.31f, 0.52f, 1};
constexpr vec4 kShoe{0.16f, 0.16f, 0.20f, 1};
constexpr vec4 kHair{0.36f, 0.22f, 0.14f, 1};
constexpr vec4 kEye{0.10f, 0.10f, 0.14f, 1};
constexpr vec4 kCash{0.40f, 0.78f, 0.42f, 1};
constexpr vec4 kCashDark{0.22f, 0.56f, 0.30f, 1};
constexpr vec4 kPaper{0.95f, 0.93f, 0.80f, 1};
constexpr vec4 kGold{1.00f, 0.78f, 0.26f, 1};
constexpr vec4 kGoldDeep{0.92f, 0.62f, 0.16f, 1};
constexpr vec4 kGem{0.46f, 0.60f, 1.00f, 1};
constexpr vec4 kMetal{0.74f, 0.77f, 0.82f, 1};
constexpr vec4 kDark{0.13f, 0.15f, 0.21f, 1};

struct JointRow {
    const char* name;
    const char* parent;  // "" = model root
    vec3 pivot;
};

// Pivots are in the model's space, like part positions, not relative to the parent: the head turns
// about y 1.52, just under its sphere, whose bottom is at 1.76 - 0.23 = 1.53. The names must match
// the joint strings in the part table.
constexpr JointRow kCharacterJoints[] = {
    {"body", "", {0, 0.92f, 0}},          {"head", "body", {0, 1.52f, 0}},
    {"armL", "body", {-0.36f, 1.46f, 0}}, {"armR", "body", {0.36f, 1.46f, 0}},
    {"legL", "body", {-0.13f, 0.88f, 0}}, {"legR", "body", {0.13f, 0.88f, 0}},
};
// Each arm and leg twice, left then right.
constexpr PartRow kCharacter[] = {
    rounded({0, 1.22f, 0}, {0.56f, 0.62f, 0.34f}, kShirt, 0.12f, "body"),
    own(rounded({0, 0.9f, 0}, {0.5f, 0.22f, 0.3f}, kPants, 0.08f, "body")),
    own(part(PartShape::Sphere, {0, 1.76f, 0}, vec3(0.46f), kSkin, "head")),
    own(rounded({0, 1.95f, -0.03f}, {0.48f, 0.2f, 0.46f}, kHair, 0.09f, "head")),
    own(segments(part(PartShape::Sphere, {-0.09f, 1.79f, 0.21f}, vec3(0.065f), kEye, "head"), 8)),
    own(segments(part(PartShape::Sphere, {0.09f, 1.79f, 0.21f}, vec3(0.065f), kEye, "head"), 8)),
    rounded({-0.37f, 1.24f, 0}, {0.16f, 0.5f, 0.17f}, kShirt, 0.07f, "armL"),
    own(part(PartShape::Sphere, {-0.37f, 0.96f, 0}, vec3(0.17f), kSkin, "armL")),
    own(rounded({-0.13f, 0.48f, 0}, {0.2f, 0.74f, 0.22f}, kPants, 0.08f, "legL")),
    own(rounded({-0.13f, 0.07f, 0.05f}, {0.22f, 0.14f, 0.34f}, kShoe, 0.06f, "legL")),
    rounded({0.37f, 1.24f, 0}, {0.16f, 0.5f, 0.17f}, kShirt, 0.07f, "armR"),
    own(part(PartShape::Sphere, {0.37f, 0.96f, 0}, vec3(0.17f), kSkin, "armR")),
    own(rounded({0.13f, 0.48f, 0}, {0.2f, 0.74f, 0.22f}, kPants, 0.08f, "legR")),
    own(rounded({0.13f, 0.07f, 0.05f}, {0.22f, 0.14f, 0.34f}, kShoe, 0.06f, "legR")),
};

// The paper band is 6 mm higher and deeper than the bill, so it stands out 3 mm on each side;
// equal sizes would put two surfaces in one plane and make them flicker. The dark patch reaches y
// 0.049, just above the band's 0.048.
constexpr PartRow kBill[] = {
    rounded({0, 0, 0}, {0.24f, 0.09f, 0.13f}, kCash, 0.02f),
    part(PartShape::Box, {0, 0, 0}, {0.05f, 0.096f, 0.136f}, kPaper),
    part(PartShape::Box, {0, 0.047f, 0}, {0.16f, 0.004f, 0.08f}, kCashDark),
};

// Four sides and a top 0.72 of the base give a bar with sloping sides. The stamp spans y 0.044 to
// 0.048, so it breaks through the bar's top at 0.045.
constexpr PartRow kGoldbar[] = {
    cone({0, 0, 0}, {0.24f, 0.09f, 0.13f}, kGold, 4, 0.72f, true),
    part(PartShape::Box, {0, 0.046f, 0}, {0.1f, 0.004f, 0.05f}, kGoldDeep),
};

// The upper part fills y 0 to 0.06 and the lower one -0.1 to 0, turned over so that its point is
// down. Both bases are 0.2 wide with 8 sides, so they meet at y 0 without a step.
constexpr PartRow kGemParts[] = {
    cone({0, 0.03f, 0}, {0.2f, 0.06f, 0.2f}, kGem, 8, 0.6f, true),
    turned(cone({0, -0.05f, 0}, {0.2f, 0.1f, 0.2f}, kGem, 8, 0.0f, true), {180, 0, 0}),  // the pavilion
};

constexpr vec4 kAtmBody{0.26f, 0.48f, 0.90f, 1}, kAtmTrim{0.95f, 0.96f, 1.0f, 1}, kAtmScreen{0.12f, 0.26f, 0.30f, 1};
// The front faces -z. Layers there must each reach further out than the one behind: the body ends
// at -0.3, the trim at -0.32 and the screen at -0.327.
constexpr PartRow kAtm[] = {
    bulging(rounded({0, 0.8f, 0}, {0.9f, 1.6f, 0.6f}, kAtmBody, 0.1f)),
    bulging(part(PartShape::Box, {0, 1.12f, -0.3f}, {0.66f, 0.46f, 0.04f}, kAtmTrim)),
    bulging(part(PartShape::Box, {0, 1.12f, -0.322f}, {0.58f, 0.38f, 0.01f}, kAtmScreen)),
    bulging(part(PartShape::Box, {0, 0.74f, -0.31f}, {0.46f, 0.06f, 0.04f}, kDark)),
    bulging(rounded({0, 0.5f, -0.31f}, {0.36f, 0.2f, 0.05f}, kMetal, 0.02f)),
    bulging(rounded({0, 1.66f, 0}, {0.96f, 0.14f, 0.66f}, kAtmTrim, 0.05f)),
};

constexpr vec4 kGatePost{0.95f, 0.96f, 1.0f, 1};
// The posts' inner faces are at x -1.2 and 1.2, so the 2.4 wide panel just fills the opening. Its
// top, 2.15, reaches into the crossbar, which starts at 2.13, and leaves no slit.
constexpr PartRow kGate[] = {
    rounded({-1.3f, 1.1f, 0}, {0.2f, 2.2f, 0.2f}, kGatePost, 0.06f),
    rounded({1.3f, 1.1f, 0}, {0.2f, 2.2f, 0.2f}, kGatePost, 0.06f),
    rounded({0, 2.25f, 0}, {2.8f, 0.24f, 0.22f}, kGatePost, 0.08f),
    own(part(PartShape::Box, {0, 1.1f, 0}, {2.4f, 2.1f, 0.04f}, {0.30f, 0.80f, 1.0f, 0.45f})),  // the panel
};

// The card's four number groups, written as the loop that placed them computed them.
constexpr PartRow kCard[] = {
    rounded({0, 0, 0}, {1.7f, 1.07f, 0.08f}, {0.25f, 0.40f, 0.85f, 1}, 0.1f),
    rounded({-0.45f, 0.1f, -0.045f}, {0.3f, 0.24f, 0.02f}, kGold, 0.03f),
    part(PartShape::Box, {0, 0.25f, 0.045f}, {1.7f, 0.2f, 0.01f}, kDark),
    part(PartShape::Box, {-0.45f + 0.3f * 0, -0.3f, -0.045f}, {0.22f, 0.06f, 0.01f}, kPaper),
    part(PartShape::Box, {-0.45f + 0.3f * 1, -0.3f, -0.045f}, {0.22f, 0.06f, 0.01f}, kPaper),
    part(PartShape::Box, {-0.45f + 0.3f * 2, -0.3f, -0.045f}, {0.22f, 0.06f, 0.01f}, kPaper),
    part(PartShape::Box, {-0.45f + 0.3f * 3, -0.3f, -0.045f}, {0.22f, 0.06f, 0.01f}, kPaper),
};

// Skin keeps its colour; the cuff takes the material's. A finger of length l stands on the
// palm's top at 0.78.
constexpr JointRow kHandJoints[] = {
    {"palm", "", {0, 0, 0}}, {"finger", "palm", {0, 0.82f, 0}}, {"thumb", "palm", {0.38f, 0.3f, 0}}};
// A part's position is its centre, hence the half length: a finger of 0.42 is centred at 0.99 and
// spans 0.78 to 1.20. The palm box reaches 0.83, so the fingers start inside it and show no gap.
constexpr PartRow finger(float x, float length) {
    return own(rounded({x, 0.78f + length * 0.5f, 0}, {0.17f, length, 0.2f}, kSkin, 0.08f, "finger"));
}
// The four fingers share one joint and so bend together; the thumb has its own.
constexpr PartRow kHand[] = {
    own(rounded({0, 0.45f, 0}, {0.8f, 0.76f, 0.26f}, kSkin, 0.12f, "palm")),
    part(PartShape::Cylinder, {0, -0.12f, 0}, {0.72f, 0.3f, 0.4f}, {0.30f, 0.45f, 0.85f, 1}, "palm"),
    finger(-0.29f, 0.42f),
    finger(-0.097f, 0.52f),
    finger(0.097f, 0.55f),
    finger(0.29f, 0.48f),
    own(turned(rounded({0.52f, 0.52f, 0}, {0.18f, 0.42f, 0.2f}, kSkin, 0.08f, "thumb"), {0, 0, -35})),
};

// Both cylinders are turned so the coin faces along z. The face is narrower but 0.1 thick against
// the rim's 0.08, so it stands out 0.01 on both sides.
constexpr PartRow kCoin[] = {
    segments(turned(part(PartShape::Cylinder, {0, 0, 0}, {0.5f, 0.08f, 0.5f}, kGoldDeep), {90, 0, 0}), 20),  // rim
    segments(turned(part(PartShape::Cylinder, {0, 0, 0}, {0.38f, 0.1f, 0.38f}, kGold), {90, 0, 0}), 20),     // face
};

// The only row with a texture, which no helper takes, so it is set here. The belt's top is at
// 0.33, above the frame's 0.30, and it sits in slot 1, the index ConveyerMaterialAnim scrolls.
constexpr PartRow belt() {
    PartRow p = own(part(PartShape::Box, {0, 0.31f, 0}, {1.1f, 0.04f, 3.9f}, {0.30f, 0.32f, 0.36f, 1}));
    p.texture = "belt";
    return p;
}
constexpr PartRow roller(float z) {
    return segments(turned(part(PartShape::Cylinder, {0, 0.22f, z}, {0.2f, 1.2f, 0.2f}, kMetal), {0, 0, 90}), 10);
}
constexpr PartRow kConveyor[] = {
    rounded({0, 0.15f, 0}, {1.3f, 0.3f, 4.0f}, {0.55f, 0.58f, 0.64f, 1}, 0.06f),
    belt(),
    roller(-1.95f),
    roller(1.95f),
};

// The white band follows the slope of the cone, about 1 cm wider: at its lower edge, y 0.38, the
// cone is 0.26 across and the band 0.27; at 0.50 they are 0.19 and 0.20. Changing one cone's size
// or ratio means working out the band again.
constexpr PartRow kTrafficCone[] = {
    cone({0, 0.4f, 0}, {0.44f, 0.7f, 0.44f}, {1.0f, 0.45f, 0.15f, 1}, 12, 0.12f),
    cone({0, 0.44f, 0}, {0.27f, 0.12f, 0.27f}, {1, 1, 1, 1}, 12, 0.74f),
    rounded({0, 0.03f, 0}, {0.56f, 0.06f, 0.56f}, {1.0f, 0.45f, 0.15f, 1}, 0.03f),
};

// The spans only point at the tables above, which exist for the whole run of the program, so a row
// copies no parts.
struct ModelRow {
    const char* name;
    std::span<const PartRow> parts;
    std::span<const JointRow> joints;
};
// A part table has no effect until it has a row here; the name is the one the model is registered
// under.
constexpr ModelRow kModels[] = {
    {"character", kCharacter, kCharacterJoints},
    {"bill", kBill, {}},
    {"goldbar", kGoldbar, {}},
    {"gem", kGemParts, {}},
    {"atm", kAtm, {}},
    {"gate", kGate, {}},
    {"card", kCard, {}},
    {"hand", kHand, kHandJoints},
    {"coin", kCoin, {}},
    {"conveyor", kConveyor, {}},
    {"cone", kTrafficCone, {}},
};

// Copies field by field, so a field added to PartRow needs a line here as well, or its value in
// the tables is lost without an error.
ts::ModelDef modelOf(const ModelRow& row) {
    ts::ModelDef m;
    for (const JointRow& j : row.joints) m.joints.push_back({j.name, j.parent, j.pivot});
    for (const PartRow& r : row.parts) {
        ts::ModelPart p;
        p.shape = r.shape;
        p.position = r.position;
        p.rotation = r.rotation;
        p.size = r.size;
        p.color = r.color;
        p.roundness = r.roundness;
        p.segments = r.segments;
        p.topRatio = r.topRatio;
        p.faceted = r.faceted;
        p.materialSlot = r.materialSlot;
        p.bulge = r.bulge;
        p.joint = r.joint;
        p.texture = r.texture;
        m.parts.push_back(std::move(p));
    }
    return m;
}

}  // namespace

void registerGameModels() {
    // Kept across calls, so a repeated call returns before adding the same names to the registry
    // again.
    static bool registered = false;
    if (registered) return;
    registered = true;
    for (const ModelRow& row : kModels) ts::ModelRegistry::add(row.name, modelOf(row));
}

#include "platform/render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <set>
#include <vector>

#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/GameTime.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/FontAtlas.h"
#include "platform/render/FramebufferCapture.h"
#include "platform/render/GlProgram.h"
#include "platform/render/MeshBatcher.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelRegistry.h"
#include "platform/render/ParticlePool.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PictureHash.h"
#include "platform/render/PortraitRegistry.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/RenderWarmUp.h"
#include "platform/render/ShaderSources.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextureLibrary.h"
#include "platform/render/UiBatcher.h"
#include "platform/render/UiPainter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

namespace ts {

namespace {

// Size of the pose array in queueModel(). A part tied to a joint beyond it is drawn unposed, at
// the model's own place.
constexpr int kMaxJoints = 16;
constexpr float kUiUnitsPerMetre = 160.0f;  // a burst on the canvas: one metre of motion is this many units
// Warm-up work a frame takes on: a phone's frame has room for it while a loading screen is up.
constexpr std::chrono::milliseconds kWarmUpBudget{6};
constexpr int kWarmUpSquare = 8;  // pixels the warm-up draws into, before the picture covers them
// Matches the numbered cases in warmUp(); a case added there needs this raised, or it may not get
// its turn.
constexpr int kWarmUpStates = 4;  // passes that each bring a draw state of their own
constexpr int kPortraitSamples = 4;         // smooth edges, like the frame's

// What the frame is seen with: the main camera's settings, or these when there is none.
struct View : CameraView {
    glm::vec3 skyTop{0.33f, 0.62f, 0.96f}, skyHorizon{0.80f, 0.90f, 1.0f}, fogColor{0.80f, 0.90f, 1.0f};
    float fogStart = 40, fogEnd = 140;
};

struct Light {
    // Points from the scene toward the sun, against the direction in which the light travels.
    glm::vec3 toLight = glm::normalize(glm::vec3(-0.35f, 0.85f, -0.4f));
    glm::vec3 color{0.78f, 0.75f, 0.70f};
    glm::vec3 ambientSky{0.43f, 0.46f, 0.54f}, ambientGround{0.30f, 0.28f, 0.29f};
};

// The eye, the sun and the fog, which the meshes and the sky are both shaded with.
void setEyeLightAndFog(const GlProgram& p, const glm::vec3& eye, const Light& light, const View& view) {
    glUniform3fv(p.uniform("uEye"), 1, glm::value_ptr(eye));
    glUniform3fv(p.uniform("uToLight"), 1, glm::value_ptr(light.toLight));
    glUniform3fv(p.uniform("uLightColor"), 1, glm::value_ptr(light.color));
    glUniform3fv(p.uniform("uFogColor"), 1, glm::value_ptr(view.fogColor));
}

struct Box3 {
    glm::vec3 lo, hi;
};

// The axis-aligned box around a transformed box, found without moving its eight corners: the
// centre is transformed, and the absolute matrix columns add up the half extents. Half extents (2,
// 1, 1) turned 45 degrees about Y become (2.12, 1, 2.12).
Box3 worldBounds(const glm::mat4& m, glm::vec3 lo, glm::vec3 hi) {
    const glm::vec3 c = glm::vec3(m * glm::vec4((lo + hi) * 0.5f, 1.0f));
    const glm::mat3 a(m);
    const glm::vec3 e = (hi - lo) * 0.5f;
    const glm::vec3 w = glm::abs(a[0]) * e.x + glm::abs(a[1]) * e.y + glm::abs(a[2]) * e.z;
    return {c - w, c + w};
}

}  // namespace

struct Renderer::Impl {
    GlProgram meshProgram, skyProgram, uiProgram;
    std::string error;
    Engine* engine = nullptr;  // during render() only

    MeshLibrary meshes;
    // The path lookup goes through `engine`, so it can run only while frame() has it set.
    TextureLibrary textures{[this](const std::string& name) { return engine->resources().filePath(name); },
                            [this](const std::string& msg) { warnOnce(msg); }};
    MeshBatcher batcher;
    UiBatcher ui, worldText;
    FontAtlas font;
    GLuint fontTexture = 0;
    bool fontTried = false;
    // Members are initialised in the order they are declared, so textures and font have to stand
    // above this one.
    UiPainter painter{textures, font};
    ParticlePool particles;
    ParticlePool uiParticles{1024, kUiUnitsPerMetre};
    GLuint emptyVao = 0;

    RenderStats stats;
    unsigned portraitsDrawn = ~0u, portraitModels = ~0u;  // the registries' versions they were drawn from
    std::vector<std::string> portraitsLeft;               // their names, drawn up to nextPortrait
    size_t nextPortrait = 0;
    uint64_t lastFrame = ~0ull;
    uint64_t lastPicture = 0;  // digest() of the last picture drawn
    bool advancing = false;
    float dt = 0;
    double particleClock = -1.0;  // game time of the last picture's particles
    int width = 0, height = 0;
    float uiScale = 1;
    glm::vec3 eye{0.0f};

    struct Caster {
        // The y of this vector is the world's z.
        glm::vec2 xz;
        float bottom;
        glm::vec2 radii;  // of the footprint, across x and z
    };
    std::vector<Caster> casters;
    std::vector<Box3> receivers;
    std::vector<GlyphQuad> glyphs;
    // UI subtrees marked onTop, met on the way and drawn after the rest.
    struct Deferred {
        GameObject* go;
        glm::mat4 parentWorld;
        UiPlacement at;
    };
    std::vector<Deferred> onTop;
    bool drawingOnTop = false;
    int warmUpPasses = 0;
    std::set<std::string> warned;

    // Compiles or loads the three programs at once, so a GL context must be current. The first
    // failure is kept in `error`, and frame() then draws nothing but a plain colour.
    explicit Impl(ProgramBinaryCache* programs)
        : meshProgram(shaders::kMeshVertex, shaders::kMeshFragment, programs),
          skyProgram(shaders::kSkyVertex, shaders::kSkyFragment, programs),
          uiProgram(shaders::kUiVertex, shaders::kUiFragment, programs) {
        for (const GlProgram* p : {&meshProgram, &skyProgram, &uiProgram})
            if (!p->ok() && error.empty()) error = p->error();
        // The sky's three vertices use no attributes; an empty vertex array keeps the meshes'
        // buffers out of that draw.
        glGenVertexArrays(1, &emptyVao);
    }
    ~Impl() {
        glDeleteVertexArrays(1, &emptyVao);
        if (fontTexture) glDeleteTextures(1, &fontTexture);
    }

    void warnOnce(const std::string& msg) {
        // insert() reports true only for a new message, so a problem met again in each frame is
        // logged once.
        if (warned.insert(msg).second && engine) engine->log().warning("renderer: " + msg);
    }

    void loadFont() {
        fontTried = true;
        const std::string path = engine->resources().filePath(kUiFontMetrics);
        std::string err;
        if (!font.load(path, err)) {
            warnOnce("UI font: " + err + "; text is not drawn");
            return;
        }
        fontTexture = TextureLibrary::upload(font.image(), false, true);
    }

    bool frame(Engine& e, int w, int h, bool onlyIfChanged);
    uint64_t digest(const View& view, const Light& light) const;
    void warmUp(RenderWarmUp& w, const View& view, const Light& light);
    void portrait(const std::string& name);
    void visit(GameObject& go, const glm::mat4& parentWorld, const UiPlacement& ui);
    void mesh(const MeshRenderer& mr, const glm::mat4& world);
    bool queueModel(const RenderModel& model, const glm::mat4& world, const MotionClock& clock,
                    const std::vector<Material>& materials, float morph);
    void shadows();
    void drawPasses(const View& view, const Light& light);
};

// Queues the model's parts at `world`, posed by `clock`; a part whose material slot `materials`
// lacks keeps its own colour. True when some part is opaque.
bool Renderer::Impl::queueModel(const RenderModel& model, const glm::mat4& world, const MotionClock& clock,
                                const std::vector<Material>& materials, float morph) {
    // One matrix per joint, in the model's own space. They are filled only for an animated model,
    // and the test on `animated` further down keeps the unfilled ones from being read.
    glm::mat4 pose[kMaxJoints];
    const size_t joints = std::min<size_t>(model.joints.size(), kMaxJoints);
    if (model.animated) {
        for (size_t j = 0; j < joints; ++j) {
            const BuiltJoint& bj = model.joints[j];
            // Moves the pivot to the origin, applies the motion and moves it back, so a rotation
            // turns the part about its joint and not about the model's origin.
            const glm::mat4 local = glm::translate(glm::mat4(1.0f), bj.pivot) * jointPose(bj.motion, clock) *
                                    glm::translate(glm::mat4(1.0f), -bj.pivot);
            // A parent must stand before its child in the list, because its pose has to be ready
            // here. A joint whose parent index is negative or not lower than its own is posed as a
            // root.
            pose[j] = bj.parent >= 0 && static_cast<size_t>(bj.parent) < j ? pose[bj.parent] * local : local;
        }
    }

    static const Material kPlain{};
    const glm::vec3 origin(world[3]);
    // Measured from the model's origin, so all its parts carry the same depth.
    const float depth = glm::length(origin - eye);
    bool anyOpaque = false;
    for (const RenderModel::Sub& sub : model.subs) {
        // A negative slot, or one past the end of the list, falls back to the plain material.
        // Portraits rely on this when they pass an empty list.
        const bool owned = sub.materialSlot >= 0 && static_cast<size_t>(sub.materialSlot) < materials.size();
        const Material& mat = owned ? materials[sub.materialSlot] : kPlain;
        MeshInstance inst;
        inst.model = sub.joint >= 0 && static_cast<size_t>(sub.joint) < joints && model.animated ? world * pose[sub.joint]
                                                                                                 : world;
        inst.color = mat.color;
        inst.uv = glm::vec4(mat.textureOffset, mat.textureScale);
        inst.params = glm::vec4(morph, mat.unlit ? 1.0f : 0.0f, 0.0f, 0.0f);
        // The material's texture wins over the one built into the part.
        const GLuint tex = textures.material(mat.texture.empty() ? sub.texture : mat.texture);
        // Either side can ask for blending: the material or the part itself.
        const bool blended = mat.transparent || sub.translucent;
        anyOpaque = anyOpaque || !blended;
        batcher.add(blended ? MeshQueue::Transparent : MeshQueue::Opaque, *sub.mesh, tex, depth, inst);
    }
    return anyOpaque;
}

void Renderer::Impl::mesh(const MeshRenderer& mr, const glm::mat4& world) {
    const RenderModel* model = meshes.get(mr.shape, mr.model);
    for (const std::string& p : meshes.takeProblems()) warnOnce(p);

    // The clock for models without an animator; it is shared and does not advance.
    static const MotionClock kStill{};
    const MotionClock* clock = &kStill;
    if (model->animated) {
        // The animator may sit on this object or any parent (a character's root).
        Animator* anim = nullptr;
        for (Transform* t = &mr.transform(); t && !anim; t = t->parent()) anim = t->gameObject().getComponent<Animator>();
        if (anim) {
            clock = &anim->motion;
            // Several meshes of one character can find the same animator. The first one reached in
            // a frame advances the clock and marks it with the frame number that frame() has just
            // stored; the others reuse it. Without the mark a character of five meshes would move
            // five times too fast.
            if (anim->isActiveAndEnabled() && anim->motion.frame != lastFrame) {
                anim->motion.frame = lastFrame;
                advanceMotion(anim->motion, dt, anim->getBool("run"), anim->triggerCount("sit"), anim->triggerCount("hand"));
            }
        }
    }
    // Weights run from 0 to 100: 40 gives a morph of 0.4, and 150 is held at 1.
    const float morph = model->hasMorph ? std::clamp(mr.blendShapeWeight / 100.0f, 0.0f, 1.0f) : 0.0f;
    const bool anyOpaque = queueModel(*model, world, *clock, mr.materials, morph);

    const Box3 b = worldBounds(world, model->boundsMin, model->boundsMax);
    const glm::vec3 size = b.hi - b.lo;
    const bool flat = mr.shape == MeshShape::Box || mr.shape == MeshShape::RoundedBox;
    // Low, wide boxes count as ground. A platform 4 by 0.5 by 3 passes, since its area is 12 and
    // 0.5 is within half of 3; a crate of side 1 is too tall for its width and stays a caster.
    if (flat && size.x * size.z >= 1.0f && size.y <= 0.5f * std::min(size.x, size.z)) {
        receivers.push_back(b);  // floors and platforms catch shadows rather than cast them
    } else if (mr.castShadow && anyOpaque) {
        // An oval as wide and deep as the footprint, so long things do not cast round blobs.
        const glm::vec2 radii = glm::min(glm::vec2(size.x, size.z) * 0.6f, glm::vec2(4.0f));
        // The narrow radius is raised to at least 45% of the wide one, so a thin wall keeps a
        // visible shadow: a footprint of 4 by 0.5 gives radii 2.4 and 0.3, and the second becomes
        // 1.08.
        casters.push_back({{(b.lo.x + b.hi.x) * 0.5f, (b.lo.z + b.hi.z) * 0.5f}, b.lo.y,
                           glm::max(radii, glm::vec2(std::max(radii.x, radii.y) * 0.45f))});
    }
}

void Renderer::Impl::shadows() {
    const GpuMesh& quad = meshes.quad();
    const GLuint blob = textures.material("blob");
    for (const Caster& c : casters) {
        // The highest surface below the caster that it stands over.
        float ground = -1e9f;
        for (const Box3& r : receivers)
            if (c.xz.x >= r.lo.x && c.xz.x <= r.hi.x && c.xz.y >= r.lo.z && c.xz.y <= r.hi.z && r.hi.y <= c.bottom + 0.05f)
                ground = std::max(ground, r.hi.y);
        // Nothing was found below, so the start value is still there and no shadow is drawn.
        if (ground < -1e8f) continue;
        const float height = std::max(c.bottom - ground, 0.0f);
        // Fades with height: full strength 0.42 on the ground, 0.21 at 1.5 units, nothing from 3
        // units up.
        const float alpha = 0.42f * std::clamp(1.0f - height / 3.0f, 0.0f, 1.0f);
        if (alpha < 0.02f) continue;
        // Spreads as it fades: at 1.5 units the oval is 1.375 times as wide.
        const glm::vec2 radii = c.radii * (1.0f + height * 0.25f);
        // Placed a little above the surface so that the two do not flicker at equal depth.
        MeshInstance inst;
        // The quad stands in XY: lay it flat, its local y becoming the world's z.
        inst.model = glm::translate(glm::mat4(1.0f), {c.xz.x, ground + 0.012f, c.xz.y}) *
                     glm::rotate(glm::mat4(1.0f), glm::half_pi<float>(), {1, 0, 0}) *
                     glm::scale(glm::mat4(1.0f), {radii.x * 2.0f, radii.y * 2.0f, 1.0f});
        inst.color = {0.05f, 0.06f, 0.12f, alpha};
        inst.params = {0.0f, 1.0f, 1.0f, 0.0f};
        batcher.add(MeshQueue::Shadow, quad, blob, 0.0f, inst);
    }
}

void Renderer::Impl::visit(GameObject& go, const glm::mat4& parentWorld, const UiPlacement& at) {
    if (!go.activeSelf()) return;
    const UiRect* rect = go.getComponent<UiRect>();
    if (rect && rect->onTop && !drawingOnTop) {
        onTop.push_back({&go, parentWorld, at});  // drawn once everything else is
        return;
    }
    const glm::mat4 world = parentWorld * go.transform().localMatrix();
    UiPlacement childAt = at;
    if (rect && rect->enabled()) childAt = painter.paint(ui, go, *rect, at, uiScale);
    for (const auto& c : go.components()) {
        if (!c->enabled()) continue;
        Component* comp = c.get();
        if (auto* mr = comp->as<MeshRenderer>()) {
            mesh(*mr, world);
        } else if (auto* ps = comp->as<ParticleSystem>()) {
            if (!advancing) continue;
            const int n = ps->takePending();
            if (n <= 0) continue;
            // Its frame counts, as it would drawn at once; then the frames not drawn since.
            const float age = dt + static_cast<float>(engine->time().time() - ps->emittedAt());
            if (!rect) {
                particles.burst(glm::vec3(world[3]), *ps, n, age);
            } else {
                const UiRect::Rect r = rect->canvasRect();
                uiParticles.burst({r.x + r.w * 0.5f, r.y + r.h * 0.5f, 0.0f}, *ps, n, age);
            }
        } else if (auto* label = comp->as<TextLabel>()) {
            if (!rect) painter.worldLabel(worldText, *label, world);
        }
    }
    for (Transform* child : go.transform().children()) visit(child->gameObject(), world, childAt);
}

void Renderer::Impl::drawPasses(const View& view, const Light& light) {
    const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    const glm::mat4 viewProj = view.viewProjection(aspect);

    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glClearColor(view.skyHorizon.r, view.skyHorizon.g, view.skyHorizon.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glActiveTexture(GL_TEXTURE0);

    // Behind a screen-covering image only the UI is drawn: the same picture, at a fraction of
    // the fill (a software GL on a phone-sized screen spends most of a frame there).
    const bool world = !painter.hidesWorld();
    glDisable(GL_BLEND);
    glUseProgram(meshProgram.id());
    glUniformMatrix4fv(meshProgram.uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    setEyeLightAndFog(meshProgram, eye, light, view);
    glUniform3fv(meshProgram.uniform("uAmbientSky"), 1, glm::value_ptr(light.ambientSky));
    glUniform3fv(meshProgram.uniform("uAmbientGround"), 1, glm::value_ptr(light.ambientGround));
    glUniform2f(meshProgram.uniform("uFogRange"), view.fogStart, view.fogEnd);
    glUniform1i(meshProgram.uniform("uTexture"), 0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // meshes wind counter-clockwise; the left-handed view mirrors them
    if (world) batcher.draw(MeshQueue::Opaque, stats);

    // The sky after the opaque meshes, on the far plane, where the clear's depth is left: the
    // same picture, and a GPU's early depth test skips the half the track hides.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glUseProgram(skyProgram.id());
    glUniformMatrix4fv(skyProgram.uniform("uInvViewProj"), 1, GL_FALSE, glm::value_ptr(glm::inverse(viewProj)));
    setEyeLightAndFog(skyProgram, eye, light, view);
    glUniform3fv(skyProgram.uniform("uSkyTop"), 1, glm::value_ptr(view.skyTop));
    glUniform3fv(skyProgram.uniform("uSkyHorizon"), 1, glm::value_ptr(view.skyHorizon));
    glBindVertexArray(emptyVao);
    if (world) {
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++stats.drawCalls;
    }
    glUseProgram(meshProgram.id());

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -4.0f);
    if (world) batcher.draw(MeshQueue::Shadow, stats);
    glDisable(GL_POLYGON_OFFSET_FILL);
    if (world) batcher.draw(MeshQueue::Transparent, stats);

    glUseProgram(uiProgram.id());
    glUniform1i(uiProgram.uniform("uSprite"), 0);
    glUniform1i(uiProgram.uniform("uFont"), 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, fontTexture ? fontTexture : textures.white());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures.iconAtlas());
    glUniform3fv(uiProgram.uniform("uFogColor"), 1, glm::value_ptr(view.fogColor));
    glUniform2f(uiProgram.uniform("uFogRange"), view.fogStart, view.fogEnd);
    if (world && !worldText.empty()) {
        glUniformMatrix4fv(uiProgram.uniform("uMatrix"), 1, GL_FALSE, glm::value_ptr(viewProj));
        glUniform4f(uiProgram.uniform("uFog"), eye.x, eye.y, eye.z, 1.0f);
        worldText.draw(stats);
    }
    glDisable(GL_DEPTH_TEST);
    glUniform4f(uiProgram.uniform("uFog"), 0.0f, 0.0f, 0.0f, 0.0f);
    if (!ui.empty()) {
        const glm::mat4 ortho = glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height));
        glUniformMatrix4fv(uiProgram.uniform("uMatrix"), 1, GL_FALSE, glm::value_ptr(ortho));
        ui.draw(stats);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glUseProgram(0);
}

// Builds the next things asked for and draws them, with every draw state the game uses, into
// a few pixels that the frame's own picture then clears and covers.
void Renderer::Impl::warmUp(RenderWarmUp& w, const View& view, const Light& light) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until = w.hurried() ? Clock::time_point::max() : Clock::now() + kWarmUpBudget;
    bool idle = !w.namesLeft() && !textures.iconsLeft();  // only portraits left for this frame
    batcher.begin();
    ui.begin();
    worldText.begin();
    const glm::vec3 ahead = glm::normalize(glm::vec3(view.world * glm::vec4(0, 0, 1, 0)));
    MeshInstance at;
    at.model = glm::translate(glm::mat4(1.0f), eye + ahead * 4.0f);
    auto add = [&](const RenderModel& m) {
        for (const RenderModel::Sub& sub : m.subs)
            batcher.add(sub.translucent ? MeshQueue::Transparent : MeshQueue::Opaque, *sub.mesh,
                        textures.material(sub.texture), 0.0f, at);
    };
    // What no named model brings, one a pass so their compiles spread over frames too: the
    // plain shapes, a blended mesh, a blob shadow, world text.
    switch (warmUpPasses++) {
        case 0:
            for (MeshShape shape : {MeshShape::Box, MeshShape::RoundedBox, MeshShape::Cylinder, MeshShape::Sphere,
                                    MeshShape::Quad})
                add(*meshes.get(shape, {}));
            break;
        case 1: batcher.add(MeshQueue::Transparent, meshes.box(), textures.white(), 0.0f, at); break;
        case 2: batcher.add(MeshQueue::Shadow, meshes.quad(), textures.material("blob"), 0.0f, at); break;
        case 3:
            glyphs.clear();
            if (font.loaded()) layoutText(font, "0", 1.0f, TextAlign::Center, glyphs);
            for (const GlyphQuad& g : glyphs) worldText.glyph(at.model, g, glm::vec4(1.0f), 0.5f, 0.0f);
            break;
        default: break;
    }

    do {
        if (const std::string* name = w.takeModel()) {
            add(*meshes.get(MeshShape::Model, *name));
        } else if (const std::string* texture = w.takeTexture()) {
            batcher.add(MeshQueue::Opaque, meshes.box(), textures.material(*texture), 0.0f, at);
        } else if (!textures.drawNextIcon()) {
            break;
        }
    } while (Clock::now() < until);
    for (const std::string& p : meshes.takeProblems()) warnOnce(p);

    batcher.arrange();
    batcher.upload();
    glEnable(GL_SCISSOR_TEST);
    glScissor(width / 2 - kWarmUpSquare / 2, height / 2 - kWarmUpSquare / 2, kWarmUpSquare, kWarmUpSquare);
    drawPasses(view, light);
    glDisable(GL_SCISSOR_TEST);

    // Last, as few screens show them: the portraits, each a picture of its own; one at
    // least in a frame that had nothing else to do.
    if (w.namesLeft() || textures.iconsLeft()) return;
    while (nextPortrait < portraitsLeft.size() && (idle || Clock::now() < until)) {
        portrait(portraitsLeft[nextPortrait++]);
        idle = false;
    }
}

// A portrait into a texture of its own: drawn like a frame (multisampled, the default sky and
// sun) and read back, so its mip chain is made like every other texture's. The frame being
// drawn keeps its size, eye and framebuffer.
void Renderer::Impl::portrait(const std::string& name) {
    const PortraitDef* def = PortraitRegistry::find(name);
    if (!def) return;
    const int frameWidth = width, frameHeight = height;
    const glm::vec3 frameEye = eye;
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    RenderTarget target(kPortraitSamples, true);
    target.resize(def->size, def->size);
    width = target.width();
    height = target.height();
    View view;
    view.fov = def->fieldOfView;
    view.world = glm::inverse(glm::lookAtLH(def->eye, def->target, glm::vec3(0, 1, 0)));
    eye = def->eye;
    batcher.begin();
    ui.begin();
    worldText.begin();
    for (const PortraitPiece& piece : def->pieces) {
        glm::mat4 place = glm::mat4_cast(Transform::fromEuler(piece.rotation));
        for (int i = 0; i < 3; ++i) place[i] *= piece.scale[i];
        place[3] = glm::vec4(piece.position, 1.0f);
        queueModel(*meshes.get(MeshShape::Model, piece.model), place, MotionClock{}, {}, 0.0f);
    }
    for (const std::string& p : meshes.takeProblems()) warnOnce("portrait " + name + ": " + p);
    batcher.arrange();
    batcher.upload();
    target.bind();
    Light light;
    light.toLight = glm::normalize(def->toLight);
    drawPasses(view, light);
    target.finish();
    glBindFramebuffer(GL_FRAMEBUFFER, target.readFramebuffer());
    textures.adopt(name, TextureLibrary::upload(readFramebuffer(width, height), false, true));
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    width = frameWidth;
    height = frameHeight;
    eye = frameEye;
}

bool Renderer::Impl::frame(Engine& e, int w, int h, bool onlyIfChanged) {
    engine = &e;
    width = w;
    height = h;
    stats = {};
    const int meshesBefore = meshes.uploads(), texturesBefore = textures.uploads();
    painter.beginFrame({static_cast<float>(w), static_cast<float>(h)});
    if (!error.empty()) {
        glViewport(0, 0, w, h);
        glClearColor(0.2f, 0.0f, 0.2f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return true;
    }
    if (!fontTried) loadFont();
    if (PortraitRegistry::version() != portraitsDrawn || ModelRegistry::version() != portraitModels) {
        // Every portrait again, from the registries as they are now.
        portraitsDrawn = PortraitRegistry::version();
        portraitModels = ModelRegistry::version();
        portraitsLeft = PortraitRegistry::names();
        nextPortrait = 0;
    }
    const uint64_t frameNo = e.time().frameCount();
    advancing = frameNo != lastFrame;
    lastFrame = frameNo;
    dt = advancing ? e.time().deltaTime() : 0.0f;
    if (advancing) {
        // Bursts age by the game time since the last picture, which is more than a frame
        // when pictures are drawn only now and then (offscreen).
        const double now = e.time().time();
        const float since = particleClock < 0.0 ? dt : static_cast<float>(now - particleClock);
        particleClock = now;
        particles.update(since);
        uiParticles.update(since);
    }
    uiScale = Canvas(w, h).scale();

    View view;
    static_cast<CameraView&>(view) = mainCameraView(e.scenes());
    if (const Camera* cam = view.camera) {
        view.skyTop = cam->skyTop;
        view.skyHorizon = cam->skyHorizon;
        view.fogColor = cam->fogColor;
        view.fogStart = cam->fogStart;
        view.fogEnd = cam->fogEnd;
    }
    eye = view.eye();
    Light light;
    if (const DirectionalLight* sun = e.scenes().findObjectOfType<DirectionalLight>()) {
        light.toLight = -glm::normalize(sun->transform().forward());
        light.color = sun->color * sun->intensity;
        light.ambientSky = sun->ambientSky;
        light.ambientGround = sun->ambientGround;
    }

    RenderWarmUp& warm = e.renderWarmUp();
    // Drawing anything besides the picture (into this framebuffer or a texture it shows)
    // means the picture is drawn again too.
    bool drewAside = false;
    if (warm.asked() && (warm.namesLeft() || textures.iconsLeft() || nextPortrait < portraitsLeft.size() ||
                         warmUpPasses < kWarmUpStates)) {
        warmUp(warm, view, light);
        drewAside = true;
    }
    // No warm-up to take them: every portrait now, before the frame that may show one.
    while (!warm.asked() && nextPortrait < portraitsLeft.size()) {
        portrait(portraitsLeft[nextPortrait++]);
        drewAside = true;
    }

    batcher.begin();
    ui.begin();
    worldText.begin();
    casters.clear();
    receivers.clear();
    e.scenes().forEachObject([&](GameObject& go) {
        if (!go.transform().parent()) visit(go, glm::mat4(1.0f), UiPlacement{});
    });
    drawingOnTop = true;
    for (const Deferred& d : onTop) visit(*d.go, d.parentWorld, d.at);
    drawingOnTop = false;
    onTop.clear();

    const GpuMesh& cube = meshes.box();
    const GLuint white = textures.white();
    for (size_t i = 0; i < particles.size(); ++i) {
        const Particle& p = particles[i];
        MeshInstance inst;
        inst.model = glm::scale(glm::rotate(glm::translate(glm::mat4(1.0f), p.position), p.spin * p.age, p.axis),
                                glm::vec3(ParticlePool::currentSize(p)));
        inst.color = p.color;
        inst.params = {0.0f, 0.35f, 0.0f, 0.0f};  // partly unlit: bursts should glow a little
        batcher.add(MeshQueue::Opaque, cube, white, 0.0f, inst);
    }
    for (size_t i = 0; i < uiParticles.size(); ++i) {
        const Particle& p = uiParticles[i];
        UiShape s;
        s.centre = glm::vec2(p.position) * uiScale;
        s.half = glm::vec2(ParticlePool::currentSize(p) * 0.5f * uiScale);
        s.radius = s.half.x * 0.4f;
        s.color = p.color;
        s.sprite = textures.sprite("");
        ui.shape(s);
    }
    stats.particles = static_cast<int>(particles.size() + uiParticles.size());
    shadows();
    batcher.arrange();
    stats.meshUploads = meshes.uploads() - meshesBefore;
    stats.textureUploads = textures.uploads() - texturesBefore;
    engine = nullptr;

    const uint64_t picture = digest(view, light);
    // Uploads change what a texture or mesh id shows.
    if (onlyIfChanged && picture == lastPicture && !drewAside && stats.meshUploads == 0 && stats.textureUploads == 0)
        return false;
    batcher.upload();
    drawPasses(view, light);
    lastPicture = picture;
    return true;
}

// Everything drawPasses hands to GL.
uint64_t Renderer::Impl::digest(const View& view, const Light& light) const {
    PictureHash hash;
    hash.value(width, height);
    hash.value(view.world, view.fov, view.nearClip, view.farClip);
    hash.value(view.skyTop, view.skyHorizon, view.fogColor, view.fogStart, view.fogEnd);
    hash.value(light.toLight, light.color, light.ambientSky, light.ambientGround);
    hash.value(painter.hidesWorld(), fontTexture);
    batcher.addTo(hash);
    worldText.addTo(hash);
    ui.addTo(hash);
    return hash.digest();
}

Renderer::Renderer(ProgramBinaryCache* programs) : impl_(std::make_unique<Impl>(programs)) {}
Renderer::~Renderer() = default;
bool Renderer::ok() const { return impl_->error.empty(); }
const std::string& Renderer::error() const { return impl_->error; }
void Renderer::render(Engine& engine, int width, int height) { impl_->frame(engine, width, height, false); }
bool Renderer::renderIfChanged(Engine& engine, int width, int height) {
    return impl_->frame(engine, width, height, true);
}
const RenderStats& Renderer::stats() const { return impl_->stats; }
size_t Renderer::liveParticles() const { return impl_->particles.size() + impl_->uiParticles.size(); }

}  // namespace ts

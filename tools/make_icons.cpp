// Draws the web page's icons with the game's own renderer and models: a tall stack of the
// run's money on the track, against the game's sky.
//   tallstack_make_icons OUTDIR
// writes icon-192.png and icon-512.png (the install icons), icon-maskable-512.png (the same
// picture drawn smaller, inside the middle circle a launcher may crop to, the sky filling the
// rest) and favicon-32.png (the browser tab's).
#include <cstdio>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/desktop/OffscreenRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/MeshRenderer.h"
#include "world/GameModels.h"

namespace {

ts::GameObject& piece(const char* name, ts::MeshShape shape, const char* model, glm::vec3 pos, glm::vec3 scale,
                      glm::vec4 color, float turn = 0.0f) {
    ts::GameObject& go = ts::GameObject::create(name);
    go.transform().setLocalPosition(pos);
    go.transform().setLocalScale(scale);
    go.transform().setLocalEulerAngles({0.0f, turn, 0.0f});
    auto& mr = go.addComponent<ts::MeshRenderer>();
    mr.shape = shape;
    if (model) mr.model = model;
    mr.material().color = color;
    return go;
}

// `distance`: how far back the camera stands; farther makes the stack smaller in the frame.
void buildIcon(float distance) {
    registerGameModels();
    ts::GameObject& cam = ts::GameObject::create("Main Camera");
    cam.setTag(ts::Camera::kTag);
    cam.transform().setLocalPosition({0.0f, 1.55f + distance * 0.14f, -distance});
    cam.transform().setLocalEulerAngles({8.0f, 0.0f, 0.0f});
    auto& lens = cam.addComponent<ts::Camera>();
    lens.fieldOfView = 40.0f;
    lens.skyTop = {0.36f, 0.62f, 0.98f};
    lens.skyHorizon = {0.88f, 0.92f, 1.0f};
    lens.fogStart = 60.0f;
    lens.fogEnd = 200.0f;
    ts::GameObject& sun = ts::GameObject::create("Sun");
    sun.transform().setEulerAngles({48.0f, -30.0f, 0.0f});
    sun.addComponent<ts::DirectionalLight>();

    const glm::vec4 white{1.0f};
    piece("Track", ts::MeshShape::RoundedBox, nullptr, {0.0f, -0.15f, 0.0f}, {1.9f, 0.3f, 1.9f}, {0.93f, 0.91f, 0.96f, 1.0f});
    // Cash below, gold above, a gem on top: the money climbing in value as it does on a run.
    const char* layers[] = {"bill", "bill", "bill", "bill", "goldbar", "goldbar", "goldbar"};
    float y = 0.0f;
    for (int i = 0; i < 7; ++i) {
        piece("Money", ts::MeshShape::Model, layers[i], {0.0f, y + 0.19f, 0.0f}, glm::vec3(4.2f), white,
              i % 2 ? 10.0f : -10.0f);
        y += 0.38f;
    }
    piece("Gem", ts::MeshShape::Model, "gem", {0.0f, y + 0.3f, 0.0f}, glm::vec3(4.5f), white, 20.0f);
}

bool draw(const std::string& path, int size, float distance) {
    ts::Engine engine;
    buildIcon(distance);
    std::string error;
    auto offscreen = ts::OffscreenRenderer::create(size, size, error);
    if (!offscreen) {
        std::fprintf(stderr, "tallstack_make_icons: no offscreen context: %s\n", error.c_str());
        return false;
    }
    engine.frame(1.0f / 60.0f);
    offscreen->render(engine);
    if (!offscreen->writePng(path, error)) {
        std::fprintf(stderr, "tallstack_make_icons: %s\n", error.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tallstack_make_icons OUTDIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    // The maskable icon keeps its picture within the middle 80 % circle: drawn from farther back.
    const bool ok = draw(dir + "/icon-192.png", 192, 6.4f) && draw(dir + "/icon-512.png", 512, 6.4f) &&
                    draw(dir + "/icon-maskable-512.png", 512, 8.6f) && draw(dir + "/favicon-32.png", 32, 5.6f);
    return ok ? 0 : 1;
}

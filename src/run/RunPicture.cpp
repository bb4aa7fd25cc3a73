/*
 * Takes one frame's window size, projection and strip edge, then tests world points against them
 * in window pixels.
 */
#include "run/RunPicture.h"

#include <algorithm>

#include "platform/PointerInput.h"
#include "platform/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"
#include "platform/ui/Canvas.h"

RunPicture RunPicture::now(float bottomSpace, ts::Ref<ts::GameObject>& camera) {
    RunPicture p;
    const ts::PointerInput& in = ts::Input();
    p.screen = {static_cast<float>(in.screenWidth()), static_cast<float>(in.screenHeight())};
    if (!camera || !camera->activeInHierarchy()) camera = ts::Scenes().findWithTag(ts::Camera::kTag);
    p.viewProj = ts::cameraViewOf(camera.get()).viewProjection(p.screen.x / std::max(p.screen.y, 1.0f));
    p.bottom = p.screen.y - bottomSpace * ts::Canvas::current().scale();
    return p;
}

glm::vec3 RunPicture::aboveBottom(glm::vec3 at, float step, int tries) const {
    for (int i = 0; i < tries; ++i) {
        const glm::vec4 clip = viewProj * glm::vec4(at, 1.0f);
        // Clip y runs up and window y down: a ratio of -1 lands on the full height, 1 on 0. A
        // point level with or behind the camera cannot be divided, so the search stops there.
        if (clip.w <= 1e-4f || (0.5f - clip.y / clip.w * 0.5f) * screen.y <= bottom) break;
        at.y += step;
    }
    return at;
}

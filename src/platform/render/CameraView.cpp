/*
 * Turns a camera object's transform and lens into a pose with unit axes, and that pose into a
 * left-handed world-to-clip matrix. A null object leaves the default pose and lens in place.
 */
#include "platform/render/CameraView.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/SceneManager.h"
#include "platform/render/Camera.h"

namespace ts {

glm::mat4 CameraView::defaultWorld() {
    // lookAtLH maps world to view, so its inverse is the camera's own pose, with the eye in column
    // 3.
    return glm::inverse(glm::lookAtLH(glm::vec3(0, 6, -10), glm::vec3(0, 0, 4), glm::vec3(0, 1, 0)));
}

glm::mat4 CameraView::viewProjection(float aspect) const {
    const glm::vec3 fwd = glm::normalize(glm::vec3(world * glm::vec4(0, 0, 1, 0)));
    const glm::vec3 up = glm::normalize(glm::vec3(world * glm::vec4(0, 1, 0, 0)));
    // Left-handed like the game's transforms: +Z ahead, +Y up, +X to the right of the screen.
    const glm::mat4 view = glm::lookAtLH(eye(), eye() + fwd, up);
    return glm::perspectiveLH_NO(glm::radians(fov), aspect, nearClip, farClip) * view;
}

CameraView mainCameraView(const SceneManager& scenes) { return cameraViewOf(scenes.findWithTag(Camera::kTag)); }

CameraView cameraViewOf(const GameObject* go) {
    CameraView v;
    if (!go) return v;
    v.world = go->transform().localToWorld();
    // Only the axis columns lose their scale, (2, 0, 0) becoming (1, 0, 0); the eye position
    // stays.
    for (int axis = 0; axis < 3; ++axis) v.world[axis] = glm::vec4(glm::normalize(glm::vec3(v.world[axis])), 0);
    if (const Camera* cam = go->getComponent<Camera>()) {
        v.fov = cam->fieldOfView;
        v.nearClip = cam->nearClip;
        v.farClip = cam->farClip;
        v.camera = cam;
    }
    return v;
}

}  // namespace ts

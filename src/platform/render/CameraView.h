#pragma once
// Where the world is seen from: the main camera's pose and lens (see Camera). The renderer
// draws through it and the automation projects world labels onto the screen with it, so the
// two cannot disagree.
#include <glm/glm.hpp>

namespace ts {

class Camera;
class GameObject;
class SceneManager;

struct CameraView {
    // The camera's world transform with unit axes (a scaled parent does not zoom the view).
    glm::mat4 world = defaultWorld();
    float fov = 60, nearClip = 0.3f, farClip = 300;
    const Camera* camera = nullptr;  // null: the scene has no main camera

    glm::vec3 eye() const { return glm::vec3(world[3]); }
    // World to clip space for a screen of this width / height.
    glm::mat4 viewProjection(float aspect) const;
    static glm::mat4 defaultWorld();
};

// The object tagged Camera::kTag, or the default view.
CameraView mainCameraView(const SceneManager& scenes);
// From `camera` (the main camera's object, found before), or the default view when null.
CameraView cameraViewOf(const GameObject* camera);

}  // namespace ts

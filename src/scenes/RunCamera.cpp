#include "scenes/RunParts.h"
#include "world/CameraFollow.h"

namespace {

// A view marker at `local` in the rig, turned to look at `at` (rig space).
ts::Transform& marker(const char* name, ts::Transform& rig, const glm::vec3& local, const glm::vec3& at) {
    ts::GameObject& go = ts::GameObject::create(name, &rig);
    go.transform().setLocalPosition(local);
    go.transform().lookAt(rig.position() + at);
    return go.transform();
}

}  // namespace

CameraFollow& buildCameraRig(ts::Transform& target) {
    ts::GameObject& rig = ts::GameObject::create("CameraRig");
    rig.transform().setPosition(target.position());
    ts::Transform& play = marker("playPos", rig.transform(), {0.0f, 9.5f, -8.0f}, {0.0f, 0.0f, 9.0f});
    // The factory stands left of the start; its view looks down on it from the track.
    ts::Transform& factory = marker("facPos", rig.transform(), {-6.0f, 12.0f, -6.0f}, {-17.0f, 0.0f, 5.0f});
    ts::GameObject& cam = ts::GameObject::create("Main Camera", &rig.transform());
    cam.setTag("MainCamera");
    cam.transform().setLocalPosition(play.localPosition());
    cam.transform().setLocalRotation(play.localRotation());

    auto& follow = rig.addComponent<CameraFollow>();
    follow.target = &target;
    follow.playPos = &play;
    follow.facPos = &factory;
    follow.cam = &cam.transform();
    return follow;
}

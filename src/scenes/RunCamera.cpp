/*
 * Builds what the run is seen through: a rig placed on the target, with two view markers and the
 * main camera as its children, and a sun that stays outside it. The follow component on the rig is
 * then handed the target, both markers and the camera. The rig must be in place before the markers
 * are made, because they aim using its position.
 */
#include "core/Tags.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "scenes/RunParts.h"
#include "world/CameraFollow.h"

namespace {

// A view marker at `local` in the rig, turned to look at `at` (rig space).
ts::Transform& marker(const char* name, ts::Transform& rig, const glm::vec3& local, const glm::vec3& at) {
    ts::GameObject& go = ts::GameObject::create(name, &rig);
    go.transform().setLocalPosition(local);
    // Adding the position alone is enough because the new rig is neither turned nor scaled; a
    // turned rig would need its rotation applied to `at` too.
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
    cam.setTag(Tags::MainCamera);
    // Marker and camera share the rig as parent, so copying local values gives the same view.
    cam.transform().setLocalPosition(play.localPosition());
    cam.transform().setLocalRotation(play.localRotation());
    auto& lens = cam.addComponent<ts::Camera>();
    lens.fieldOfView = 60.0f;
    lens.farClip = 400.0f;
    lens.fogStart = 60.0f;
    lens.fogEnd = 200.0f;
    lens.skyTop = {0.36f, 0.62f, 0.98f};
    lens.skyHorizon = {0.88f, 0.92f, 1.0f};
    lens.fogColor = {0.86f, 0.90f, 0.99f};

    ts::GameObject& sun = ts::GameObject::create("Sun");
    sun.transform().setEulerAngles({52.0f, -35.0f, 0.0f});
    sun.addComponent<ts::DirectionalLight>();

    auto& follow = rig.addComponent<CameraFollow>();
    follow.target = &target;
    follow.playPos = &play;
    follow.facPos = &factory;
    follow.cam = &cam.transform();
    return follow;
}

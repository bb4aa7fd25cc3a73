#pragma once
// The camera rig: the main camera's parent. Follows its target (smoothed per physics step
// during the run, rigidly after the finish pile starts) and moves the camera between the
// play view and the factory view. Every view change kills the running "CamMove" tweens.
#include <string>

#include "platform/Component.h"
#include "platform/Transform.h"

class CameraFollow final : public ts::Behaviour {
public:
    ts::Ref<ts::Transform> target;
    ts::Ref<ts::Transform> playPos;
    ts::Ref<ts::Transform> facPos;
    ts::Ref<ts::Transform> cam;
    float smoothedSpeed = 0.125f;
    bool follow = false;

    static inline const std::string kCamMove = "CamMove";

    void PlayCam();
    void PlayCamInstant();
    void FactoryCam();
    void FactoryCamInstant();

    void onStep() override;
    void onAfterFrame() override;

    // The rig every other class reaches: the CameraFollow on the main camera's parent.
    static CameraFollow* Rig();
};

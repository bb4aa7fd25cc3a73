#include "world/CameraFollow.h"

void CameraFollow::PlayCam() {}
void CameraFollow::PlayCamInstant() {}
void CameraFollow::FactoryCam() {}
void CameraFollow::FactoryCamInstant() {}
void CameraFollow::onStep() {}
void CameraFollow::onAfterFrame() {}
CameraFollow* CameraFollow::Rig() { return nullptr; }

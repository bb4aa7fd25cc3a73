#include "world/CoinParticleController.h"

void CoinParticleController::onEnable() {}
void CoinParticleController::burst(ts::GameObject&, float, float) {}
void CoinParticleController::flyIn() {}
void CoinParticleController::sendCoin(size_t) {}
void CoinParticleController::sendOriginal() {}
void CoinParticleController::cleanUp() {}

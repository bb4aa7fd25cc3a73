#include "screens/UiPulse.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/GameTime.h"
#include "platform/ui/Image.h"

void UiPulse::onUpdate() {
    // Real time: the factory view waits with the game paused.
    const double t = ts::Time().unscaledTime() / static_cast<double>(period);
    const float beat = static_cast<float>(t - std::floor(t));
    const float out = 1.0f - (1.0f - beat) * (1.0f - beat);  // fast at first, like a press
    transform().setLocalScale(glm::vec3(1.0f + growth * out));
    if (auto* image = gameObject().getComponent<ts::Image>()) image->setAlpha(0.75f * (1.0f - out));
}

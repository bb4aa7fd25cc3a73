/*
 * Holds the run's endings and small helpers for money text, angles and the pointer. Win and Lose
 * set the state, give haptic and sound feedback, and open their screen last; only Win writes
 * progress. The template bodies live here, so the explicit instantiation at the end is what other
 * sources link against.
 */
#include "core/GameManager.h"

#include <cmath>

#include "core/EX_GameManager.h"
#include "core/EX_LevelManager.h"
#include "core/MoneyText.h"
#include "core/RunScreens.h"
#include "core/SoundId.h"
#include "core/Tags.h"
#include "platform/PointerInput.h"
#include "platform/PreferenceStore.h"
#include "platform/TweenEngine.h"
#include "platform/services/Services.h"

namespace {

constexpr float kWinCameraMove = 1.0f;  // s: the camera's move to frame the won column

}  // namespace

template <class T>
void GameManager<T>::onStart() {
    RunScreens::levelNumber();
}

template <class T>
void GameManager<T>::Win() {
    RunScreens::confetti();
    // Saved before the panel opens: quitting on the panel still advances the level.
    ts::Prefs().setInt("level", EX_LevelManager::Instance()->currentLevelNumber + 1);
    state = STATE::Win;
    ts::Sdks().haptics.pulse(ts::HapticKind::Success);
    ts::Sound().play(SoundId::Win);
    if (ts::GameObject* cam = ts::Scenes().findWithTag(Tags::MainCamera)) {
        ts::Tweens().start(ts::TweenDef::moveLocal(cam->transform(), {4.26f, 1.43f, -10.24f}, kWinCameraMove));
        ts::Tweens().start(ts::TweenDef::rotateLocal(cam->transform(), {5.02f, -14.84f, 0.0f}, kWinCameraMove));
    }
    RunScreens::levelComplete(3);
}

template <class T>
void GameManager<T>::Lose() {
    state = STATE::Lose;
    ts::Sdks().haptics.pulse(ts::HapticKind::Failure);
    ts::Sound().play(SoundId::Lose);
    RunScreens::gameOver();
}

// The symbol argument is ignored; formatMoney alone decides the text.
template <class T>
std::string GameManager<T>::prettyCurrency(int64_t cash, const std::string&) {
    return formatMoney(cash);
}

// Bounds may be negative, but the result is in 0 to 360: with -30 to 30, an angle of -40 wraps to
// 320 and comes back as 330, not -30.
template <class T>
float GameManager<T>::ClampAngle(float angle, float min, float max) {
    auto wrap = [](float x) { return x - std::floor(x / 360.0f) * 360.0f; };
    angle = wrap(angle);
    min = wrap(min);
    max = wrap(max);

    const float a1 = angle > 180 ? angle - 180 : angle;
    const float m1 = min > 180 ? min - 180 : min;
    // Inside means less than half a turn ahead of min. In the same half circle the larger angle is
    // ahead; across halves the test flips, so 10 against 330 compares 10 < 150 and passes.
    const bool lowerInside = ((angle > 180) != (min > 180)) ? a1 < m1 : a1 > m1;
    if (!lowerInside) angle = min;

    const float a2 = angle > 180 ? angle - 180 : angle;
    const float x2 = max > 180 ? max - 180 : max;
    const bool upperInside = ((angle > 180) != (max > 180)) ? a2 > x2 : a2 < x2;
    if (!upperInside) angle = max;
    return angle;
}

template <class T>
glm::vec2 GameManager<T>::GetMousePosition() {
    return ts::Input().fraction();
}

// A number outside 0 to 3 gives "?" instead of reading past the table.
const char* stateName(int state) {
    static const char* const names[] = {"Play", "Pause", "Lose", "Win"};
    return state >= 0 && state < 4 ? names[state] : "?";
}

template class GameManager<EX_GameManager>;

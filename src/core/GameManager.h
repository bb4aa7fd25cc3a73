#pragma once
// Generic game-state base: the run's STATE, the money text, two small input and angle
// utilities, and the default Win and Lose sequences.
#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>

#include "services/Singleton.h"

template <class T>
class GameManager : public Singleton<T> {
public:
    enum class STATE : int32_t { Play = 0, Pause = 1, Lose = 2, Win = 3 };

    STATE state = STATE::Pause;
    std::array<std::string, 4> suffixes{"", "K", "M", "B"};

    void onStart() override;
    void onUpdate() override {}
    virtual void Perfect() {}
    virtual void Win();
    virtual void Lose();

    // `prefix` never shows: every caller passes "$" and the text carries none.
    static std::string prettyCurrency(int64_t cash, const std::string& prefix);
    static float ClampAngle(float angle, float min, float max);
    static glm::vec2 GetMousePosition();
};

const char* stateName(int state);

#pragma once
// The tags the game gives its objects and reacts to, named once. The texts are the
// designers' own and are matched exactly ("hand" lower-case, "factoryMoney" camel-case).
#include "platform/render/Camera.h"

namespace Tags {

inline constexpr const char* Cash = "Cash";  // every bill, loose or carried
inline constexpr const char* Atm = "Atm";    // a track ATM
inline constexpr const char* FinishAtm = "FinishAtm";
inline constexpr const char* Change = "Change";        // the gate that steps a bill up
inline constexpr const char* ChangeLow = "ChangeLow";  // the gate that steps it down
inline constexpr const char* Conveyer = "Conveyer";
inline constexpr const char* CreditCard = "CreditCard";  // the two obstacles that cut the row
inline constexpr const char* Hand = "hand";
inline constexpr const char* Multiplier = "Multiplier";  // a step of the finish column
inline constexpr const char* Finish = "Finish";          // the finish line
inline constexpr const char* MainCamera = ts::Camera::kTag;
inline constexpr const char* PlayerFinishPlace = "PlayerFinishPlace";
inline constexpr const char* HighScore = "HighScore";  // the best-pile marker
inline constexpr const char* FactoryMoney = "factoryMoney";

}  // namespace Tags

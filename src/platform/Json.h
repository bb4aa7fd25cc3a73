#pragma once
// The program's one JSON type. Its objects keep their keys in the order they were written,
// which the automation replies need; one type for every use links nlohmann-json's code once.
// A reader that walks an object's members in key order, as readers always have, asks for
// them sorted (the game's JSON readers do).
#include <nlohmann/json.hpp>

namespace ts {

using Json = nlohmann::ordered_json;

}  // namespace ts

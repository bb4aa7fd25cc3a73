#pragma once
// What one motion phase of a Traps object does.
#include <cstdint>

enum class mode : int32_t { rotate = 0, move = 1, explode = 2 };

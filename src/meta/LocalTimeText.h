#pragma once
// The factory's saved time as text: ISO 8601 local time to the second ("2024-05-01T13:45:07"),
// which reads back the same whatever the device's language or date format.
#include <chrono>
#include <string>

using LocalTimePoint = std::chrono::system_clock::time_point;

std::string formatLocalTime(LocalTimePoint t);
// False (out untouched) for anything that is not such a text naming a real local time.
bool parseLocalTime(const std::string& text, LocalTimePoint& out);

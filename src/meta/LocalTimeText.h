#pragma once
// The factory's saved time as text: ISO 8601 local time to the second ("2024-05-01T13:45:07"),
// which reads back the same whatever the device's language or date format. Dates are worked
// out in 64-bit seconds, never in the C library's time_t (32 bits on the web), so no text
// can overflow them.
#include <chrono>
#include <string>

using LocalTimePoint = std::chrono::time_point<std::chrono::system_clock, std::chrono::seconds>;

std::string formatLocalTime(LocalTimePoint t);
// False (out untouched) for anything that is not such a text naming a real local time from
// 1970 (where device clocks begin) to 9999. Of the two moments an hour repeated by a
// summer-time change names, it gives the later, so no time is ever counted twice; an hour the
// change skips names none. Total over any input.
bool parseLocalTime(const std::string& text, LocalTimePoint& out);

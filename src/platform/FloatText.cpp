#include "platform/FloatText.h"

#include <locale.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ts {

namespace {

// printf and strtof follow the thread's locale: a German one would write "1,5" and then
// fail to read "1.5". Both directions run under "C" for their duration.
class ClassicNumbers {
public:
    ClassicNumbers() : previous_(uselocale(classic())) {}
    ~ClassicNumbers() { uselocale(previous_); }
    ClassicNumbers(const ClassicNumbers&) = delete;
    ClassicNumbers& operator=(const ClassicNumbers&) = delete;

private:
    static locale_t classic() {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
        return c;  // a null locale leaves the thread's one in place
    }
    locale_t previous_;
};

bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Caller holds ClassicNumbers.
bool parseClassic(std::string_view text, float& out) {
    char buf[64];
    if (text.empty() || text.size() >= sizeof buf) return false;
    if (text[0] == ' ' || text[0] == '\t' || text[0] == '+') return false;  // strtof would skip or allow them
    std::memcpy(buf, text.data(), text.size());
    buf[text.size()] = '\0';
    char* end = nullptr;
    errno = 0;
    const float v = std::strtof(buf, &end);
    if (end != buf + text.size()) return false;
    if (errno == ERANGE && std::isinf(v)) return false;  // overflow; a tiny value may round to a subnormal
    out = v;
    return true;
}

}  // namespace

std::string formatFloat(float v) {
    ClassicNumbers classic;
    char buf[32];
    for (int digits = 6; digits < 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(v));
        float back = 0.0f;
        if (parseClassic(buf, back) && sameBits(back, v)) return buf;
    }
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));  // 9 digits always read back
    return buf;
}

bool parseFloat(std::string_view text, float& out) {
    ClassicNumbers classic;
    return parseClassic(text, out);
}

}  // namespace ts

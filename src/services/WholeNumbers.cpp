#include "services/WholeNumbers.h"

#include "platform/Engine.h"
#include "services/OutsideText.h"

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Far beyond every range of the game, and far from overflowing as digits are added.
constexpr int64_t kHuge = 1'000'000'000'000'000;

// The whole number text[begin, end), or false when it is none.
bool readPiece(const std::string& text, size_t begin, size_t end, int64_t& value) {
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    const bool negative = begin < end && text[begin] == '-';
    if (begin < end && (text[begin] == '-' || text[begin] == '+')) ++begin;
    if (begin == end) return false;
    int64_t v = 0;
    for (size_t i = begin; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        v = v < kHuge ? v * 10 + (text[i] - '0') : kHuge;
    }
    value = negative ? -v : v;
    return true;
}

}  // namespace

bool parseWholeNumbers(const std::string& text, int64_t lo, int64_t hi, std::vector<int64_t>& out,
                       std::string& fault) {
    out.clear();
    size_t begin = 0;
    for (int index = 1;; ++index) {
        const size_t comma = text.find(',', begin);
        const size_t end = comma == std::string::npos ? text.size() : comma;
        int64_t v = 0;
        const bool whole = readPiece(text, begin, end, v);
        if (!whole || v < lo || v > hi) {
            fault = "piece " + std::to_string(index) + " " + quotedText(text.substr(begin, end - begin)) +
                    (whole ? " is outside " + std::to_string(lo) + " to " + std::to_string(hi)
                           : std::string(" is not a whole number"));
            out.clear();
            return false;
        }
        out.push_back(v);
        if (comma == std::string::npos) return true;
        begin = comma + 1;
    }
}

std::vector<int64_t> wholeNumbersOr(const std::string& key, const std::string& text, const std::string& fallback,
                                    int64_t lo, int64_t hi) {
    std::vector<int64_t> list;
    std::string fault;
    if (parseWholeNumbers(text, lo, hi, list, fault)) return list;
    ts::Log().warning("List " + quotedText(key) + ": " + fault + "; the default list is used");
    parseWholeNumbers(fallback, lo, hi, list, fault);
    return list;
}

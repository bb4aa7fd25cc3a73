/*
 * Splits a text at its commas and accepts the numbers only when each piece parses and lies within
 * the bounds. wholeNumbersOr adds a warning and a second parse, of the fallback text, when the
 * first one fails. Success leaves at least one number in the list.
 */
#include "services/WholeNumbers.h"

#include "platform/DebugLog.h"
#include "platform/WholeNumber.h"
#include "platform/OutsideText.h"

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The whole number text[begin, end), blanks around it allowed, or false when it is none.
bool readPiece(const std::string& text, size_t begin, size_t end, int64_t& value) {
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    const std::optional<int64_t> v = ts::parseWholeNumber(std::string_view(text).substr(begin, end - begin));
    if (v) value = *v;
    return v.has_value();
}

}  // namespace

bool parseWholeNumbers(const std::string& text, int64_t lo, int64_t hi, std::vector<int64_t>& out,
                       std::string& fault) {
    out.clear();
    size_t begin = 0;
    for (int index = 1;; ++index) {
        const size_t comma = text.find(',', begin);
        // The last piece runs to the end of the text, so "5," has a second, blank piece.
        const size_t end = comma == std::string::npos ? text.size() : comma;
        int64_t v = 0;
        const bool whole = readPiece(text, begin, end, v);
        if (!whole || v < lo || v > hi) {
            // readPiece trims its own copies of begin and end, so the quoted piece keeps its
            // blanks. Pieces count from 1.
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
    // The fallback is held to the same bounds; if it fails them, the returned list is empty.
    parseWholeNumbers(fallback, lo, hi, list, fault);
    return list;
}

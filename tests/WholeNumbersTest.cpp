// The one reader of whole-number lists (prices, offer levels): a list is taken whole or
// refused at its first bad piece, which the fault names and quotes.
#include <gtest/gtest.h>

#include <climits>

#include "platform/WholeNumber.h"
#include "services/WholeNumbers.h"

namespace {
struct ListCase {
    const char* text;
    std::vector<int64_t> numbers;  // empty: refused
    const char* fault;
};
}  // namespace

TEST(WholeNumbers, AListIsTakenWholeOrRefusedAtItsFirstBadPiece) {
    // Spaces and tabs around a piece are accepted, but an empty piece is not, so a trailing comma
    // counts as a bad third piece. A line break in a piece is quoted as \n, which keeps the fault
    // on one line.
    const ListCase cases[] = {
        {"4,8,12,16,20", {4, 8, 12, 16, 20}, ""},
        {" 4 ,+8,\t12", {4, 8, 12}, ""},
        {"8,4,4", {8, 4, 4}, ""},  // neither sorted nor deduplicated
        {"2147483647", {INT_MAX}, ""},
        {"4,8x,12", {}, "piece 2 \"8x\" is not a whole number"},
        {"4,,8", {}, "piece 2 \"\" is not a whole number"},
        {"4,8,", {}, "piece 3 \"\" is not a whole number"},
        {"", {}, "piece 1 \"\" is not a whole number"},
        {"1.5", {}, "piece 1 \"1.5\" is not a whole number"},
        {"+", {}, "piece 1 \"+\" is not a whole number"},
        {"4,0", {}, "piece 2 \"0\" is outside 1 to 2147483647"},
        {"-2", {}, "piece 1 \"-2\" is outside 1 to 2147483647"},
        {"2147483648", {}, "piece 1 \"2147483648\" is outside 1 to 2147483647"},
        {"99999999999999999999999999", {}, "piece 1 \"99999999999999999999999999\" is outside 1 to 2147483647"},
        {"4,\n[error] forged", {}, "piece 2 \"\\n[error] forged\" is not a whole number"},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts with a stray value to show that the list is replaced, not added to, and emptied
        // on refusal: "4,8x,12" must not leave the 4 behind.
        std::vector<int64_t> out{99};
        std::string fault;
        EXPECT_EQ(parseWholeNumbers(c.text, 1, INT_MAX, out, fault), !c.numbers.empty());
        EXPECT_EQ(out, c.numbers);
        // The fault text is compared for refused lists only.
        if (c.numbers.empty()) {
            EXPECT_EQ(fault, c.fault);
        }
    }
}

TEST(WholeNumber, ASignAndDigitsOnlyWithHugeValuesHeldAtTheLimit) {
    struct Case {
        const char* text;
        std::optional<int64_t> value;
    };
    // A value too big for int64_t is held at the limit and still counts as a number, so a caller's
    // range check can reject it as out of range. Spaces are refused here, so callers must trim
    // first.
    const Case cases[] = {
        {"42", 42},
        {"-7", -7},
        {"+3", 3},
        {"007", 7},
        {"99999999999999999999", ts::kWholeNumberLimit},
        {"-99999999999999999999", -ts::kWholeNumberLimit},
        {"", std::nullopt},
        {"-", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"--1", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ts::parseWholeNumber(c.text), c.value) << '"' << c.text << '"';
}

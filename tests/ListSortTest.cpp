#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/ListSort.h"

namespace {

TEST(ListSort, SortsAndKeepsTiesInTheirOrder) {
    std::vector<std::string> names{"level10.json", "level02.json", "", "level1.json", "level02.json"};
    ts::sortList(names);
    EXPECT_EQ(names, (std::vector<std::string>{"", "level02.json", "level02.json", "level1.json", "level10.json"}));

    // A file's faults by line; two on one line stay in the order they were found.
    std::vector<std::pair<int, const char*>> faults{{7, "b"}, {2, "x"}, {7, "a"}, {2, "y"}, {1, "z"}, {7, "c"}};
    ts::sortList(faults, [](const auto& l, const auto& r) { return l.first < r.first; });
    const std::vector<std::pair<int, const char*>> want{{1, "z"}, {2, "x"}, {2, "y"}, {7, "b"}, {7, "a"}, {7, "c"}};
    EXPECT_EQ(faults, want);

    std::vector<float> none;
    ts::sortList(none);
    EXPECT_TRUE(none.empty());
}

}  // namespace

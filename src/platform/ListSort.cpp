/*
 * Sorts indices instead of elements; when neither element is less, the lower index goes first,
 * which makes std::sort's result stable.
 */
#include "platform/ListSort.h"

#include <algorithm>
#include <numeric>

namespace ts {

std::vector<uint32_t> sortedOrder(uint32_t n, const void* list, IndexLess less) {
    std::vector<uint32_t> order(n);
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(),
              [list, less](uint32_t a, uint32_t b) { return less(list, a, b) || (!less(list, b, a) && a < b); });
    return order;
}

}  // namespace ts

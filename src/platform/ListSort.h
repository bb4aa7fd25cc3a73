#pragma once
// Sorting for lists off the hot paths (file names, a file's faults, a document's keys): every
// one sorts through one routine, std::sort over indices stamped out once, instead of a
// std::sort per element type and comparison (a kilobyte and a half of the page each). Ties
// keep their order, as std::stable_sort keeps them.
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace ts {

using IndexLess = bool (*)(const void* list, uint32_t a, uint32_t b);

// The indices 0..n-1 in the order `less` puts the list's elements, ties by index.
std::vector<uint32_t> sortedOrder(uint32_t n, const void* list, IndexLess less);

// `Less` is a comparison without state (std::less, a lambda that captures nothing).
template <class T, class Less = std::less<>>
void sortList(std::vector<T>& v, Less = {}) {
    static_assert(std::is_empty_v<Less>, "the comparison of a sorted list holds no state");
    const std::vector<uint32_t> order =
        sortedOrder(static_cast<uint32_t>(v.size()), &v, [](const void* list, uint32_t a, uint32_t b) {
            const auto& items = *static_cast<const std::vector<T>*>(list);
            return Less{}(items[a], items[b]);
        });
    std::vector<T> sorted;
    sorted.reserve(v.size());
    for (const uint32_t i : order) sorted.push_back(std::move(v[i]));
    v = std::move(sorted);
}

}  // namespace ts

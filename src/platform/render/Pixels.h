#pragma once
// An image in memory, rows bottom to top as GL wants them: 1 (alpha/distance) or 4 (RGBA) channels.
#include <cstdint>
#include <vector>

namespace ts {

struct Pixels {
    int width = 0, height = 0, channels = 4;
    std::vector<uint8_t> data;

    bool empty() const { return data.empty(); }
    uint8_t* at(int x, int y) { return &data[(static_cast<size_t>(y) * width + x) * channels]; }
    const uint8_t* at(int x, int y) const { return &data[(static_cast<size_t>(y) * width + x) * channels]; }
};

}  // namespace ts

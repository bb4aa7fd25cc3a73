#pragma once
// CRC-32 (the zlib/PNG polynomial), for spotting stored data that was cut short or changed.
#include <cstdint>
#include <string_view>

namespace ts {

std::uint32_t crc32(std::string_view bytes);

}  // namespace ts

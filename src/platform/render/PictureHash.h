#pragma once
// A 64-bit digest of everything a frame hands to GL: two frames with the same digest draw the
// same picture, so the second need not be drawn at all. Word-wise multiply-xor, not a
// cryptographic hash: a collision only costs one frame that is not redrawn.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace ts {

class PictureHash {
public:
    void bytes(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (; n >= 8; n -= 8, p += 8) {
            uint64_t w;
            std::memcpy(&w, p, 8);
            mix(w);
        }
        uint64_t tail = n;
        std::memcpy(&tail, p, n);  // n < 8: the count's own low byte is overwritten, then mixed again
        mix(tail ^ (static_cast<uint64_t>(n) << 56));
    }
    // Values without padding bytes (padding is not initialised), in order.
    template <class... T>
    void value(const T&... v) {
        (bytes(&v, sizeof v), ...);
    }
    uint64_t digest() const { return h_; }

private:
    void mix(uint64_t w) {
        h_ ^= w;
        h_ *= 0x100000001b3ull;
        h_ ^= h_ >> 29;
    }
    uint64_t h_ = 0xcbf29ce484222325ull;
};

}  // namespace ts

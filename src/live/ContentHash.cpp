/*
 * Hashes the bytes with SHA-256 and writes the first 8 digest bytes as lowercase hex, the high
 * half of each byte first.
 */
#include "live/ContentHash.h"

#include <openssl/sha.h>

namespace live {

std::string contentHash(std::string_view bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 8; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 0xf];
    }
    return out;
}

}  // namespace live

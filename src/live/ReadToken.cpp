/*
 * Keeps only the SHA-256 digest of the configured token and checks an offered one by its digest;
 * an empty configured token matches nothing, not even an empty offer.
 */
#include "live/ReadToken.h"

#include <openssl/crypto.h>
#include <openssl/sha.h>

namespace live {

ReadToken::ReadToken(const std::string& token) : open_(!token.empty()) {
    SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(), digest_);
}

bool ReadToken::matches(const std::string& offered) const {
    unsigned char d[32];
    SHA256(reinterpret_cast<const unsigned char*>(offered.data()), offered.size(), d);
    return open_ && CRYPTO_memcmp(d, digest_, sizeof d) == 0;
}

}  // namespace live

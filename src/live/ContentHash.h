#pragma once
// A content's version: the first 16 hex digits of its SHA-256, the same as the web build's
// (web/content-hash.mjs), so a served file's ?v= and the config's version read alike.
#include <string>
#include <string_view>

namespace live {

std::string contentHash(std::string_view bytes);

}  // namespace live

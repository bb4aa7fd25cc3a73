#pragma once
// The shapes of the names a client or the studio's file may send (docs/live.md).
#include <string_view>

namespace live {

bool isInstallId(std::string_view s);  // 32 lowercase hex digits
bool isToken(std::string_view s);  // 1-64 of A-Z a-z 0-9 _ - (session, batch, experiment, variant)
bool isRemoteKey(std::string_view s);  // 1-64 of A-Z a-z 0-9 _

}  // namespace live

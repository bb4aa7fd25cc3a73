/*
 * Flushes the message before aborting, since abort need not flush open streams.
 */
#include "platform/DebugStop.h"

#include <cstdio>
#include <cstdlib>

namespace ts {

void debugStop(const std::string& what) {
    std::fprintf(stderr, "tallstack: debug stop: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace ts

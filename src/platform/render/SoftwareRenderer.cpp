/*
 * Searches a lower-cased copy of the string for known markers, so letter case and surrounding text
 * do not matter; a null string counts as not software.
 */
#include "platform/render/SoftwareRenderer.h"

#include <cctype>
#include <string>

namespace ts {

bool isSoftwareRenderer(const char* glRenderer) {
    if (!glRenderer) return false;
    std::string name(glRenderer);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* mark : {"llvmpipe", "softpipe", "swrast", "swiftshader", "software", "basic render"})
        if (name.find(mark) != std::string::npos) return true;
    return false;
}

}  // namespace ts

// The preference store's text, as prefs.txt holds it. Every input is read twice: as it is
// (which mostly tests the refusals) and sealed with the end line it would need, so the fuzzer
// reaches the entries behind the checksum. Whatever is accepted must come back the same
// through serialize and parse, and an accepted text should be the one serialize writes.
#include <cstring>

#include "fuzz/FuzzSupport.h"
#include "platform/Crc32.h"
#include "platform/PreferenceStore.h"

namespace {

using Values = std::map<std::string, ts::PrefValue>;

bool sameBits(const ts::PrefValue& a, const ts::PrefValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a)) return std::memcmp(fa, &std::get<float>(b), sizeof(float)) == 0;
    return a == b;
}

bool same(const Values& a, const Values& b) {
    if (a.size() != b.size()) return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
        if (i->first != j->first || !sameBits(i->second, j->second)) return false;
    return true;
}

// The text with whatever end line it had replaced by the one that matches what is above it.
std::string sealed(std::string text) {
    const size_t end = text.rfind("\nend ");
    if (end != std::string::npos) text.resize(end + 1);
    if (text.empty() || text.back() != '\n') text += '\n';
    size_t lines = 0;
    for (const char c : text) lines += c == '\n' ? 1 : 0;
    char line[40];
    std::snprintf(line, sizeof line, "end %zu %08x\n", lines - 1, static_cast<unsigned>(ts::crc32(text)));
    return text + line;
}

void roundTrip(const std::string& text) {
    Values first;
    std::string fault;
    if (!ts::PreferenceStore::parse(text, first, fault)) {
        fuzz::check(first.empty(), "a refused store leaves values behind");
        fuzz::check(!fault.empty() && fuzz::oneLine(fault), "a refused store needs a one-line reason");
        return;
    }
    const std::string written = ts::PreferenceStore::serialize(first);
    Values second;
    fuzz::check(ts::PreferenceStore::parse(written, second, fault), "serialize wrote a store parse refuses: " + fault);
    fuzz::check(same(first, second), "parse -> serialize -> parse changed the values");
    fuzz::check(written == text, "an accepted store is not the text serialize writes for it");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(fuzz::asText(data, size));
    roundTrip(text);
    roundTrip(sealed(text));
    return 0;
}

// The settings file (docs/settings.md): its values are secrets, so a fault message may say
// where and what form is wanted, never what was there. The check reads each input twice:
// as it is, and with every text value swapped for one of the same length made of the same
// kinds of characters (a hex digit for a hex digit, a letter for a letter...). The form rules
// see no difference, so any difference in the message is the value showing through. (The
// test ad network's words are no secrets and are left as they are.)
#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "services/SettingsFile.h"

namespace {

using nlohmann::json;

char swapped(char c) {
    auto within = [c](char lo, char hi) { return static_cast<char>(lo + (c - lo + 1) % (hi - lo + 1)); };
    if (c >= 'a' && c <= 'f') return within('a', 'f');
    if (c >= 'g' && c <= 'z') return within('g', 'z');
    if (c >= 'A' && c <= 'Z') return within('A', 'Z');
    if (c >= '0' && c <= '9') return within('0', '9');
    if (c == '-') return '_';
    if (c == '_') return '-';
    return c;
}

void swapTexts(json& v) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        for (char& c : s) c = swapped(c);
        v = s;
    } else if (v.is_structured()) {
        for (auto& child : v) swapTexts(child);
    }
}

// The secrets, that is every part but the test ad network's policy words.
void swapValues(json& doc) {
    if (!doc.is_object()) return swapTexts(doc);
    for (auto& [section, body] : doc.items())
        if (section != "testAds") swapTexts(body);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(fuzz::asText(data, size));
    ServiceSettings read;
    const std::string message = parseSettings(text, "fuzz.json", read);
    fuzz::check(fuzz::oneLine(message), "a fault spans lines: " + message);

    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) return 0;
    const std::string plain = doc.dump(-1, ' ', false, json::error_handler_t::replace);
    swapValues(doc);
    const std::string other = doc.dump(-1, ' ', false, json::error_handler_t::replace);
    ServiceSettings a, b;
    const std::string faultA = parseSettings(plain, "fuzz.json", a);
    const std::string faultB = parseSettings(other, "fuzz.json", b);
    fuzz::check(faultA == faultB, "a settings fault shows the value:\n  " + faultA + "\n  " + faultB);
    return 0;
}

// The shop catalogue (docs/shop.md): whatever the text, the reader keeps only entries with a
// usable, unique id and parts on a real figure piece, and names each bad piece in one log line.
#include <nlohmann/json.hpp>
#include <set>

#include "fuzz/FuzzSupport.h"
#include "scenes/UiShopContent.h"

namespace {

// A skin whose "parts" is something other than a list (being mended elsewhere).
bool partsNotAList(const std::string& text) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object() || !doc.contains("skins") || !doc["skins"].is_array()) return false;
    for (const auto& skin : doc["skins"])
        if (skin.is_object() && skin.contains("parts") && !skin["parts"].is_array() && !skin["parts"].is_null())
            return true;
    return false;
}

void checkEntries(const std::vector<ShopEntry>& entries) {
    static const std::set<std::string> pieces{"body", "torso", "head", "armL", "armR", "legL", "legR"};
    std::set<std::string> ids;
    for (const ShopEntry& e : entries) {
        fuzz::check(!e.id.empty(), "an entry without an id was kept");
        fuzz::check(ids.insert(e.id).second, "the id \"" + e.id + "\" was kept twice");
        for (const ShopModelPart& p : e.parts)
            fuzz::check(pieces.count(p.on) == 1, "a part on \"" + p.on + "\", no figure piece, was kept");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::engine();
    fuzz::beginInput();
    const std::string text(fuzz::asText(data, size));
    if (fuzz::skipped(fuzz::Known::ShopPartsNotAList) && partsNotAList(text)) return 0;
    ShopContent content;
    content.loadText(text, "catalogue.json");
    checkEntries(content.skins());
    checkEntries(content.currencies());
    if (!fuzz::skipped(fuzz::Known::LogLineForged))
        fuzz::check(fuzz::oneLinePerLogMessage(), "a log message spans lines:\n" + fuzz::logText());
    return 0;
}

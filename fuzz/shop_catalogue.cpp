// The shop catalogue (docs/shop.md): whatever the text, the reader keeps only entries with a
// usable, unique id and parts on a real figure piece, and names each bad piece in one log line.
#include <nlohmann/json.hpp>
#include <set>

#include "fuzz/FuzzSupport.h"
#include "scenes/UiShopContent.h"

namespace {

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
    ShopContent content;
    content.read(text, "catalogue.json");
    checkEntries(content.skins());
    checkEntries(content.currencies());
    fuzz::check(fuzz::oneLinePerLogMessage(), "a log message spans lines:\n" + fuzz::logText());
    return 0;
}

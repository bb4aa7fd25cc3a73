// The shop catalogue (docs/shop.md): whatever the text, the reader keeps only entries with a
// usable id unique to the whole catalogue, skin parts on a real figure piece and currency
// looks that draw all three bill kinds, and names each bad piece in one log line.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "fuzz/FuzzSupport.h"
#include "scenes/ShopContent.h"

namespace {

void checkEntries(const std::vector<ShopEntry>& entries, std::set<std::string>& ids) {
    static const std::set<std::string> pieces{"body", "torso", "head", "armL", "armR", "legL", "legR"};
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
    std::set<std::string> ids;
    checkEntries(content.skins(), ids);
    checkEntries(content.currencies(), ids);
    for (const ShopEntry& look : content.currencies())
        for (const ShopBillKind& kind : look.kinds)
            fuzz::check(!kind.model.empty() || !kind.parts.empty(), "the look \"" + look.id + "\" draws a kind with nothing");
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    for (const FileFault& f : content.faults())
        fuzz::check(f.line >= 1 && f.line <= lines,
                    "a fault names line " + std::to_string(f.line) + " of " + std::to_string(lines));
    const std::string& standard = content.standardCurrency();
    fuzz::check(standard.empty() || ids.count(standard) == 1, "the standard look \"" + standard + "\" is no look");
    fuzz::check(fuzz::oneLinePerLogMessage(), "a log message spans lines:\n" + fuzz::logText());
    return 0;
}

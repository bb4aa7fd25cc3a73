// Offer-level lists ("SkinOfferLevels", "CurrencyOfferLevels": "4,8,12"), remote or stored
// text: the levels read must read back the same when written out again, with no complaint.
#include "fuzz/FuzzSupport.h"
#include "platform/Engine.h"
#include "screens/DataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ts::Engine& engine = fuzz::engine();
    fuzz::beginInput();
    std::vector<int> levels;
    DataManager::AppendOfferLevels("SkinOfferLevels", std::string(fuzz::asText(data, size)), levels);
    if (!fuzz::skipped(fuzz::Known::LogLineForged))
        fuzz::check(fuzz::oneLinePerLogMessage(), "a log message spans lines:\n" + fuzz::logText());
    if (levels.empty()) return 0;
    std::string written;
    for (const int level : levels) written += (written.empty() ? "" : ",") + std::to_string(level);
    fuzz::beginInput();
    std::vector<int> again;
    DataManager::AppendOfferLevels("SkinOfferLevels", written, again);
    fuzz::check(again == levels, "offer levels read differently when written out: " + written);
    fuzz::check(engine.log().pending().empty(), "offer levels as written are complained about: " + written);
    return 0;
}

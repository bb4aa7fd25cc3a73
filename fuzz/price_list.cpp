// Upgrade price lists ("IncStackPriceList": "200,400,800"), remote text: a list that is read
// holds whole, non-negative prices and reads back the same when written out again.
#include "fuzz/FuzzSupport.h"
#include "meta/IncrementalManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<int32_t> prices;
    if (!IncrementalManager::ParsePriceList(std::string(fuzz::asText(data, size)), prices)) return 0;
    fuzz::check(!prices.empty(), "an empty price list was read");
    std::string written;
    for (const int32_t p : prices) {
        fuzz::check(p >= 0, "a negative price was read");
        written += (written.empty() ? "" : ",") + std::to_string(p);
    }
    std::vector<int32_t> again;
    fuzz::check(IncrementalManager::ParsePriceList(written, again) && again == prices,
                "a price list read differently when written out: " + written);
    return 0;
}

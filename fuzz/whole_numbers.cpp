// Lists of whole numbers ("IncStackPriceList", "SkinOfferLevels": "200,550,1000"), remote or
// stored text: a list is taken whole, within its range, and reads back the same when written
// out again; anything else gives the default list with exactly one warning.
#include "fuzz/FuzzSupport.h"
#include "platform/DebugLog.h"
#include "services/WholeNumbers.h"

namespace {
constexpr int64_t kLo = 1, kHi = 2147483647;  // the range of prices and offer levels
const std::string kDefault = "4,8,12,16,20";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::engine();
    fuzz::beginInput();
    const std::string text(fuzz::asText(data, size));
    const std::vector<int64_t> list = wholeNumbersOr("SkinOfferLevels", text, kDefault, kLo, kHi);
    fuzz::check(fuzz::oneLinePerLogMessage(), "a log message spans lines:\n" + fuzz::logText());
    fuzz::check(!list.empty(), "no list at all");
    for (const int64_t v : list) fuzz::check(v >= kLo && v <= kHi, "a number outside the range: " + std::to_string(v));

    std::vector<int64_t> exact;
    std::string fault;
    const bool taken = parseWholeNumbers(text, kLo, kHi, exact, fault);
    fuzz::check(ts::Log().pending().size() == (taken ? 0u : 1u), "a list not taken gives one warning, else none");
    if (!taken) return 0;
    fuzz::check(exact == list, "the list taken is not the list read");
    std::string written;
    for (const int64_t v : list) written += (written.empty() ? "" : ",") + std::to_string(v);
    std::vector<int64_t> again;
    fuzz::check(parseWholeNumbers(written, kLo, kHi, again, fault) && again == list,
                "a list read differently when written out: " + written);
    return 0;
}

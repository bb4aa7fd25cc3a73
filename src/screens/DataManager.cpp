#include "screens/DataManager.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "services/DesignParams.h"

namespace {

std::vector<std::string> splitAtCommas(const std::string& s) {
    std::vector<std::string> pieces;
    size_t from = 0;
    for (size_t comma = s.find(','); comma != std::string::npos; comma = s.find(',', from)) {
        pieces.push_back(s.substr(from, comma - from));
        from = comma + 1;
    }
    pieces.push_back(s.substr(from));
    return pieces;
}

// A whole number with an optional sign and blanks around it; false for anything else.
bool parseWholeNumber(const std::string& piece, int& out) {
    const char* begin = piece.c_str();
    while (std::isspace(static_cast<unsigned char>(*begin))) ++begin;
    const char* digits = begin + ((*begin == '+' || *begin == '-') ? 1 : 0);
    if (!std::isdigit(static_cast<unsigned char>(*digits))) return false;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(begin, &end, 10);
    while (std::isspace(static_cast<unsigned char>(*end))) ++end;
    if (*end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

// Offer levels after the leading 0. A piece that is no whole number is skipped, so one
// typo in a remote value costs one skin's level, not the whole list.
void appendOfferLevels(const std::string& key, const std::string& value, std::vector<int>& levels) {
    for (const std::string& piece : splitAtCommas(value)) {
        int level = 0;
        if (parseWholeNumber(piece, level))
            levels.push_back(level);
        else
            ts::Log().warning("Offer levels \"" + key + "\": skipped \"" + piece + "\", not a whole number");
    }
}

template <class Entry>
std::vector<std::shared_ptr<Entry>> ordered(const std::vector<std::shared_ptr<Entry>>& catalogue,
                                            const std::string& order) {
    std::vector<std::shared_ptr<Entry>> out;
    for (const std::string& piece : splitAtCommas(order))
        for (const auto& entry : catalogue)
            if (entry && entry->ID == piece) {
                out.push_back(entry);
                break;
            }
    return out;
}

}  // namespace

void DataManager::AppendOfferLevels(const std::string& key, const std::string& value, std::vector<int>& levels) {
    appendOfferLevels(key, value, levels);
}

void DataManager::onCreate() {
    CurrencyOfferLevels.push_back(0);
    SkinOfferLevels.push_back(0);
    appendOfferLevels("CurrencyOfferLevels", ts::Prefs().getString("CurrencyOfferLevels", "1,2,3"),
                      CurrencyOfferLevels);
    appendOfferLevels("SkinOfferLevels", designString("SkinOfferLevels", &DPManager::SkinOfferLevels),
                      SkinOfferLevels);
}

std::vector<std::shared_ptr<SkinsData>> DataManager::GetOrderedSkinsDatas() const {
    return ordered(SkinsDatas, designString("SkinsOrder", &DPManager::SkinsOrder));
}

std::vector<std::shared_ptr<CurrencyData>> DataManager::GetOrderedCurrencyList() const {
    return ordered(CurrencyDatas, ts::Prefs().getString("CurrencyOrder", "gem,abc"));
}

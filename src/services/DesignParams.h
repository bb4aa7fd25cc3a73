#pragma once
// The design-parameter read: the cached preference, with the DPManager field as default.
// The field names the parameter; its preference key comes from the table below, so a key
// is typed once:
//   int speed = designInt(&DPManager::PlayerSpeed);   // reads "PlayerSpeed"
// Every cached parameter has a range chosen for its meaning (docs/settings.md). A cached
// value outside it, whether a remote configuration sent it or an old cache kept it, reads
// as the default, and the log names it once per scene: every consumer is covered by the
// read itself. A list of whole numbers (prices, offer levels) is read whole through
// designList: one bad or out-of-range piece and the default list is used.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "services/DPManager.h"

// One cached design parameter: remote key, cache key, the default's field and the range of
// its value (of each piece, for the lists of whole numbers; SkinsOrder has none).
struct DesignParam {
    const char* remoteKey;
    const char* prefKey;
    std::variant<int DPManager::*, float DPManager::*, std::string DPManager::*> field;
    double lo, hi;
};
// The twenty cached parameters, in the order the remote configuration is read.
extern const DesignParam kDesignParams[20];
// The player's own settings that DPManager holds the defaults of: HapticsActive and
// IncomeValue. The game writes them itself; no remote key, no range (remoteKey is null).
extern const DesignParam kPlayerParams[2];

// The row of `field`, in either table. Every DPManager field has one.
const DesignParam& designParam(int DPManager::*field);
const DesignParam& designParam(float DPManager::*field);
const DesignParam& designParam(std::string DPManager::*field);

// What is wrong with `value` as the parameter of `row`: "" when it lies in the row's range
// (or the row has none), else "is 0, outside 2 to 30". A list parameter's text is checked
// piece by piece: "piece 2 "8x" is not a whole number". The read, the content check and
// the test of the defaults all ask these.
std::string designRangeFault(const DesignParam& row, int value);
std::string designRangeFault(const DesignParam& row, float value);
std::string designListFault(const DesignParam& row, const std::string& text);
// True for the parameters that hold a list of whole numbers (prices, offer levels).
bool isDesignList(const DesignParam& row);

int designInt(int DPManager::*field);
float designFloat(float DPManager::*field);
std::string designString(std::string DPManager::*field);
// For the lists of whole numbers only: the two price lists and SkinOfferLevels.
std::vector<int64_t> designList(std::string DPManager::*field);

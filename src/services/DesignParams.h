#pragma once
// The design-parameter read: the cached preference, with the DPManager field as default.
//   int speed = designInt("PlayerSpeed", &DPManager::PlayerSpeed);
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

// The row of `field`; null for HapticsActive, which is never cached.
const DesignParam* designParam(int DPManager::*field);

int designInt(const std::string& key, int DPManager::*field);
float designFloat(const std::string& key, float DPManager::*field);
std::string designString(const std::string& key, std::string DPManager::*field);
// For the lists of whole numbers only: the two price lists and SkinOfferLevels.
std::vector<int64_t> designList(const std::string& key, std::string DPManager::*field);

#include "services/DesignParams.h"

#include <cstdlib>
#include <set>

#include "platform/NumberText.h"
#include "platform/OutsideText.h"
#include "platform/PreferenceStore.h"
#include "services/WholeNumbers.h"

namespace {

constexpr double kIntMin = -2147483648.0, kIntMax = 2147483647.0;

}  // namespace

// Ranges: every value keeps the meaning the game gives it (a switch's "anything but 1 is off",
// a level or a delay as large or as small as the key holds); only what breaks the game is
// refused: a speed that never reaches the finish or outruns the triggers, a stack size that
// divides by zero or outgrows the track, a finish that would mix both variants, an income
// step that shrinks the income or heads for an infinite hand score (docs/settings.md).
const DesignParam kDesignParams[20] = {
    {"ContinueButtonDelay", "ContinueButtonDelay", &DPManager::buttoninterval, kIntMin, kIntMax},
    {"InterstitialInterval", "Interval", &DPManager::interstitialIntervarl, kIntMin, kIntMax},
    {"isBannerActive", "isBannerActive", &DPManager::banner, kIntMin, kIntMax},
    {"PlayerSensivity", "PlayerSensivity", &DPManager::PlayerSensivity, kIntMin, kIntMax},
    {"firstInterstitialLevel", "firstInterstitialLevel", &DPManager::firstInterstitialLevel, kIntMin, kIntMax},
    {"PlayerSpeed", "PlayerSpeed", &DPManager::PlayerSpeed, 1, 40},
    {"KeepWalking", "KeepWalking", &DPManager::KeepWalking, kIntMin, kIntMax},
    {"AtmPushbackAB", "AtmPushbackAB", &DPManager::AtmPushbackAB, kIntMin, kIntMax},
    {"StackFrontStackLimit", "StackFrontStackLimit", &DPManager::StackFrontStackLimit, 1, 50},
    {"StackAmount", "StackAmount", &DPManager::StackAmount, 1, 50},
    {"IncrementalRewardedAB", "IncrementalRewardedAB", &DPManager::IncrementalRewardedAB, kIntMin, kIntMax},
    {"FinishAnimationAB", "FinishAnimationAB", &DPManager::FinishAnimationAB, 0, 1},
    {"HapticsForceDeactive", "HapticsForceDeactive", &DPManager::HapticsForceDeactive, kIntMin, kIntMax},
    {"Factory_Intro_Level", "Factory_Intro_Level", &DPManager::Factory_Intro_Level, kIntMin, kIntMax},
    {"FactoryButtonAB", "FactoryButtonAB", &DPManager::FactoryButtonAB, kIntMin, kIntMax},
    {"IncomeUpgradeValue", "IncomeUpgradeValue", &DPManager::IncomeUpgradeValue, 0.01, 100},
    {"IncIncomePriceList", "IncIncomePriceList", &DPManager::IncIncomePriceList, 1, kIntMax},
    {"IncStackPriceList", "IncStackPriceList", &DPManager::IncStackPriceList, 1, kIntMax},
    {"SkinsOrder", "SkinsOrder", &DPManager::SkinsOrder, 0, 0},
    {"SkinOfferLevels", "SkinOfferLevels", &DPManager::SkinOfferLevels, kIntMin, kIntMax},
};

// The zero ranges here are never tested: inRangeOr returns the value at once when remoteKey is
// null.
const DesignParam kPlayerParams[2] = {
    {nullptr, "HapticsActive", &DPManager::HapticsActive, 0, 0},
    {nullptr, "IncomeValue", &DPManager::IncomeValue, 0, 0},
};

namespace {

// get_if gives null unless the row's field has type F, so an int field is compared with int rows
// only; the result is null when the table has no such row.
template <class F, size_t N>
const DesignParam* rowIn(const DesignParam (&table)[N], F DPManager::*field) {
    for (const DesignParam& p : table)
        if (auto* f = std::get_if<F DPManager::*>(&p.field); f && *f == field) return &p;
    return nullptr;
}

template <class F>
const DesignParam& rowOf(F DPManager::*field) {
    if (const DesignParam* p = rowIn(kDesignParams, field)) return *p;
    if (const DesignParam* p = rowIn(kPlayerParams, field)) return *p;
    std::abort();  // every field has a row: a test reads each one
}

// A float as it was stored; an int or a range end exactly.
std::string numberText(float v) { return ts::formatNumber(v); }
std::string numberText(double v) { return ts::formatNumber(v); }
std::string numberText(int v) { return ts::formatNumber(static_cast<double>(v)); }

// A value read every frame is named once: the faults told since this scene's DPManager came.
bool firstTelling(const std::string& fault) {
    static ts::Ref<DPManager> scene;
    static std::set<std::string> told;
    DPManager* now = DPManager::Instance();
    // A new DPManager has another id, which empties the set, so a fault still present in the next
    // scene is told again. The text holds the value, so 31 and 40 for one key are two faults.
    if (scene.id() != ts::Ref<DPManager>(now).id()) {
        scene = now;
        told.clear();
    }
    return told.insert(fault).second;
}

// Compared in the value's own type: the float 0.01 is 0.0099999998, below the double 0.01.
template <class T>
std::string rangeFault(const DesignParam& row, T value) {
    if (!row.remoteKey || (value >= static_cast<T>(row.lo) && value <= static_cast<T>(row.hi))) return {};
    return "is " + numberText(value) + ", outside " + numberText(row.lo) + " to " + numberText(row.hi);
}

template <class T>
T inRangeOr(const DesignParam& row, T value, T fallback) {
    const std::string why = rangeFault(row, value);
    if (why.empty()) return value;
    const std::string fault = "Design parameter " + quotedText(row.prefKey) + " " + why + "; the default " +
                              numberText(fallback) + " is used";
    if (firstTelling(fault)) ts::Log().warning(fault);
    return fallback;
}

}  // namespace

std::string designRangeFault(const DesignParam& row, int value) { return rangeFault(row, value); }
std::string designRangeFault(const DesignParam& row, float value) { return rangeFault(row, value); }

bool isDesignList(const DesignParam& row) {
    return std::holds_alternative<std::string DPManager::*>(row.field) && row.hi > 0;
}

std::string designListFault(const DesignParam& row, const std::string& text) {
    std::vector<int64_t> list;
    std::string fault;
    if (!isDesignList(row) ||
        parseWholeNumbers(text, static_cast<int64_t>(row.lo), static_cast<int64_t>(row.hi), list, fault))
        return {};
    return fault;
}

const DesignParam& designParam(int DPManager::*field) { return rowOf(field); }
const DesignParam& designParam(float DPManager::*field) { return rowOf(field); }
const DesignParam& designParam(std::string DPManager::*field) { return rowOf(field); }

int designInt(int DPManager::*field) {
    const DesignParam& row = rowOf(field);
    const int fallback = DPManager::Instance()->*field;
    return inRangeOr(row, ts::Prefs().getInt(row.prefKey, fallback), fallback);
}

float designFloat(float DPManager::*field) {
    const DesignParam& row = rowOf(field);
    const float fallback = DPManager::Instance()->*field;
    return inRangeOr(row, ts::Prefs().getFloat(row.prefKey, fallback), fallback);
}

// No range is applied to a text: the caller gets what the cache holds.
std::string designString(std::string DPManager::*field) {
    return ts::Prefs().getString(rowOf(field).prefKey, DPManager::Instance()->*field);
}

std::vector<int64_t> designList(std::string DPManager::*field) {
    const DesignParam& row = rowOf(field);
    const std::string& fallback = DPManager::Instance()->*field;
    // The row's ends bound each piece; for the lists they are whole numbers no larger than a
    // 32-bit int, so the casts lose nothing.
    return wholeNumbersOr(row.prefKey, ts::Prefs().getString(row.prefKey, fallback), fallback,
                          static_cast<int64_t>(row.lo), static_cast<int64_t>(row.hi));
}

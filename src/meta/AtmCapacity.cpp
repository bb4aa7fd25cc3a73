/*
 * Turns the stored ATM level into a capacity through a table indexed by level minus one, so level
 * 3 stores 10000 and level 6 changes nothing.
 */
#include "meta/AtmCapacity.h"

#include <iterator>

#include "platform/PreferenceStore.h"

namespace {
constexpr float kCapacity[] = {100.0f, 1000.0f, 10000.0f, 100000.0f, 1000000.0f};
}

void storeAtmCapacity() {
    const int level = ts::Prefs().getInt("FactoryObjatmLevel", 1);
    if (level >= 1 && level <= static_cast<int>(std::size(kCapacity)))
        ts::Prefs().setFloat("FactoryAtmMaxLimit", kCapacity[level - 1]);
}

float largestAtmCapacity() { return kCapacity[std::size(kCapacity) - 1]; }

#include "meta/AtmCapacity.h"

#include "platform/Engine.h"

void storeAtmCapacity() {
    static constexpr float kCapacity[] = {100.0f, 1000.0f, 10000.0f, 100000.0f, 1000000.0f};
    const int level = ts::Prefs().getInt("FactoryObjatmLevel", 1);
    if (level >= 1 && level <= 5) ts::Prefs().setFloat("FactoryAtmMaxLimit", kCapacity[level - 1]);
}

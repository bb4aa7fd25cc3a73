/*
 * Places a copy of the level's template when one is set.
 */
#include "core/EX_Level.h"

void EX_Level::InitiliazeLevel() {
    if (levelPrefab) levelPrefab.instantiate();
}

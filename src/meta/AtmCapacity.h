#pragma once
// The factory ATM's capacity by ATM level, stored as "FactoryAtmMaxLimit" by the factory
// and by the ATM's level-up.

// Stores the capacity of "FactoryObjatmLevel" (default 1); a level outside 1 to 5 stores nothing.
void storeAtmCapacity();
// The capacity of the top ATM level: no stored capacity the game wrote is larger.
float largestAtmCapacity();

#include "world/AtmEventCheck.h"

void AtmEventCheck::FirstMoney() {}
void AtmEventCheck::FirstBump() {}

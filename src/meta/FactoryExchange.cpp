#include "meta/FactoryExchange.h"

void FactoryExchange::onTriggerEnter(ts::Collider&) {}

/*
 * Keeps one function-local instance, so a reference from current() sees a later use().
 */
#include "services/ServiceSettings.h"

namespace {
ServiceSettings& slot() {
    static ServiceSettings s;
    return s;
}
}  // namespace

const ServiceSettings& ServiceSettings::current() { return slot(); }
void ServiceSettings::use(ServiceSettings settings) { slot() = std::move(settings); }

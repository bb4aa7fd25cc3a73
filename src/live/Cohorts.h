#pragma once
// Which variant of each running experiment an install is in, and the values it is served.
// The variant is a stable hash of (install id, experiment id), so every server process, and
// every reading of the results later, puts an install in the same one.
#include <map>
#include <string>

#include "live/LiveConfig.h"

namespace live {

struct InstallConfig {
    std::map<std::string, RemoteValue> values;
    std::map<std::string, std::string> cohorts;  // experiment id -> variant name
};

// The variant of `experiment` for `install`, whatever the day.
const Variant& variantOf(const Experiment& experiment, const std::string& install);
bool runsOn(const Experiment& experiment, int64_t day);

InstallConfig configFor(const LiveConfig& config, const std::string& install, int64_t day);

}  // namespace live

/*
 * Hashes an install's id with each running experiment's id to pick a variant, then lays that
 * variant's values over the base values.
 */
#include "live/Cohorts.h"

#include <cstdint>

namespace live {

namespace {

// FNV-1a, 64 bits: small, and the same on every machine (docs/live.md names it).
uint64_t fnv1a(const std::string& text) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace

const Variant& variantOf(const Experiment& experiment, const std::string& install) {
    int64_t total = 0;
    for (const Variant& v : experiment.variants) total += v.weight;
    // Hashing the experiment id too makes picks differ between experiments. With weights 1 and 3,
    // remainder 2 passes the first (2 - 1 = 1) and lands in the second, as 1 < 3. The total must
    // be above 0.
    int64_t point = static_cast<int64_t>(fnv1a(experiment.id + ":" + install) % static_cast<uint64_t>(total));
    for (const Variant& v : experiment.variants) {
        if (point < v.weight) return v;
        point -= v.weight;
    }
    return experiment.variants.back();
}

bool runsOn(const Experiment& experiment, int64_t day) {
    return day >= experiment.startDay && day <= experiment.endDay;
}

InstallConfig configFor(const LiveConfig& config, const std::string& install, int64_t day) {
    InstallConfig out;
    out.values = config.values;
    for (const Experiment& e : config.experiments) {
        if (!runsOn(e, day)) continue;
        const Variant& v = variantOf(e, install);
        out.cohorts[e.id] = v.name;
        // On a shared key the experiment later in the list wins.
        for (const auto& [key, value] : v.values) out.values[key] = value;
    }
    return out;
}

}  // namespace live

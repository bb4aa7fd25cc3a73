// The live service's configuration file (docs/live.md): any text is either read whole, with
// every experiment's variants covering its keys in the base values' types, or refused with a
// line inside the text; a refusal never leaves a half-read configuration behind.
#include <algorithm>

#include "fuzz/FuzzSupport.h"
#include "live/Cohorts.h"
#include "live/LiveConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(fuzz::asText(data, size));
    live::LiveConfig config;
    config.version = "untouched";
    live::ConfigFault fault;
    if (!live::readLiveConfig(text, config, fault)) {
        const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        fuzz::check(fault.line >= 1 && fault.line <= lines,
                    "a fault outside the text: line " + std::to_string(fault.line));
        fuzz::check(fuzz::oneLine(fault.what), "a fault message spans lines");
        fuzz::check(config.version == "untouched", "a refused file changed the configuration");
        return 0;
    }
    for (const live::Experiment& e : config.experiments) {
        fuzz::check(e.variants.size() >= 2 && e.startDay <= e.endDay, "an experiment without two variants or days");
        const live::InstallConfig c = live::configFor(config, "0123456789abcdef0123456789abcdef", e.startDay);
        for (const std::string& key : e.keys)
            fuzz::check(c.values.at(key).index() == config.values.at(key).index(), "a variant serves another type");
    }
    return 0;
}

#pragma once
// The studio's remote configuration (live/config.json, docs/live.md): the base value of each
// remote key and the experiments that override some keys for a share of installs.
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace live {

// As the game's remote values: a JSON integer is an int, a number with a fraction a float.
using RemoteValue = std::variant<int64_t, double, std::string>;

struct Variant {
    std::string name;
    int64_t weight = 0;
    std::map<std::string, RemoteValue> values;
};

struct Experiment {
    std::string id;
    std::vector<std::string> keys;
    int64_t startDay = 0, endDay = 0;  // days since 1970-01-01 (UTC), both included
    std::vector<Variant> variants;
};

struct LiveConfig {
    std::map<std::string, RemoteValue> values;
    std::vector<Experiment> experiments;
    std::string version;  // hash of the file's bytes
};

struct ConfigFault {
    int line = 0;
    std::string what;
};

// Reads a configuration text. False with the first fault when it is not one we serve.
bool readLiveConfig(const std::string& text, LiveConfig& out, ConfigFault& fault);

// "2027-01-04" as days since 1970-01-01, or false when it is not a real date of that form.
bool parseDay(const std::string& text, int64_t& day);
std::string dayText(int64_t day);

}  // namespace live

#pragma once
// The remote configuration the test analytics SDK serves, read from a file: one JSON
// object of remote key -> value. A value of one of the game's twenty remote keys must have
// that key's type; a wrong one is left out, so the refresh caches the default, and is
// reported once, here. Keys the game does not read are served but reported too: a
// designer who writes the cache key "Interval" learns that it has no effect. Whether a
// value is in its range is for the design-parameter read to tell (DesignParams.h).
#include <string>
#include <vector>

#include "platform/services/AnalyticsSdk.h"
#include "services/FileFault.h"

#include "platform/Json.h"

namespace ts {
class DebugLog;
}  // namespace ts

// What a remote configuration text holds: the values to serve, in key order, each with its
// line, and what is wrong with it. Not `ok` (not a JSON object): one fault, nothing to serve.
struct RemoteConfigValue {
    std::string key;
    ts::AnalyticsSdk::RemoteValue value;
    int line = 1;
};
struct RemoteConfigRead {
    bool ok = false;
    std::vector<RemoteConfigValue> values;
    std::vector<FileFault> faults;
};
RemoteConfigRead readRemoteConfig(const std::string& text);

// Serves the file's values through `sdk`. False, with the reason logged, when the file
// cannot be read or is not a JSON object; nothing is served then.
bool loadRemoteConfigFile(const std::string& path, ts::AnalyticsSdk& sdk, ts::DebugLog& log);
// The same for text already read; `source` names it in messages.
bool loadRemoteConfigText(const std::string& text, const std::string& source, ts::AnalyticsSdk& sdk, ts::DebugLog& log);
// The same for an object already read (the live server's "values"); it must be an object.
void loadRemoteConfigValues(const ts::Json& object, const std::string& source, ts::AnalyticsSdk& sdk,
                            ts::DebugLog& log);

#include "services/RemoteConfigFile.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "platform/DebugLog.h"
#include "platform/WholeFile.h"
#include "platform/services/AnalyticsSdk.h"
#include "services/DesignParams.h"
#include "platform/JsonText.h"
#include "platform/OutsideText.h"

namespace {

using json = ts::Json;

// A few dozen design parameters make a kilobyte or two; anything this big is not ours.
constexpr size_t kMaxRemoteConfigBytes = 1 << 20;
enum class Kind { Int, Float, String, Unknown };

Kind kindOf(const std::string& key) {
    for (const DesignParam& p : kDesignParams) {
        if (key != p.remoteKey) continue;
        if (std::holds_alternative<int DPManager::*>(p.field)) return Kind::Int;
        if (std::holds_alternative<float DPManager::*>(p.field)) return Kind::Float;
        return Kind::String;
    }
    return Kind::Unknown;
}

// A number a float holds: a larger one would turn infinite on the way.
bool isFloat(const json& v) { return v.is_number() && std::fabs(v.get<double>()) <= FLT_MAX; }

bool isInt32(const json& v) {
    if (v.is_number_unsigned()) return v.get<uint64_t>() <= INT32_MAX;
    if (v.is_number_integer()) return v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
    return false;
}

// The value as the SDK serves it, or "" set in `why` when it has the wrong type.
ts::AnalyticsSdk::RemoteValue convert(const json& v, Kind kind, std::string& why) {
    switch (kind) {
        case Kind::Int:
            if (isInt32(v)) return v.get<int>();
            why = "must be a whole number";
            break;
        case Kind::Float:
            if (isFloat(v)) return v.get<float>();
            why = v.is_number() ? "is too large for a number" : "must be a number";
            break;
        case Kind::String:
            if (v.is_string()) return v.get<std::string>();
            why = "must be a text";
            break;
        case Kind::Unknown:
            if (isInt32(v)) return v.get<int>();
            if (isFloat(v)) return v.get<float>();
            if (v.is_string()) return v.get<std::string>();
            why = v.is_number() ? "is too large for a number" : "must be a number or a text";
            break;
    }
    return 0;
}

}  // namespace

bool loadRemoteConfigText(const std::string& text, const std::string& source, ts::AnalyticsSdk& sdk,
                          ts::DebugLog& log) {
    const std::string where = "remote configuration '" + source + "': ";
    json doc;
    std::string fault;
    if (!readJsonText(text, doc, fault) || !doc.is_object()) {
        log.error(where + (fault.empty() ? "must be a JSON object" : fault) +
                  "; nothing is loaded, the cached values stay");
        return false;
    }
    loadRemoteConfigValues(doc, source, sdk, log);
    return true;
}

void loadRemoteConfigValues(const ts::Json& doc, const std::string& source, ts::AnalyticsSdk& sdk, ts::DebugLog& log) {
    const std::string where = "remote configuration '" + source + "': ";
    for (const JsonMember* m : membersInKeyOrder(doc)) {
        const auto& [key, value] = *m;
        const Kind kind = kindOf(key);
        std::string why;
        ts::AnalyticsSdk::RemoteValue served = convert(value, kind, why);
        if (!why.empty()) {
            log.warning(where + quotedText(key) + " " + why + "; it is left out" +
                        (kind == Kind::Unknown ? "" : " and its default is cached"));
            continue;
        }
        if (kind == Kind::Unknown)
            log.warning(where + quotedText(key) + " is not a key the game reads; it has no effect");
        sdk.setRemoteValue(key, std::move(served));
    }
}

bool loadRemoteConfigFile(const std::string& path, ts::AnalyticsSdk& sdk, ts::DebugLog& log) {
    std::string text, error;
    if (ts::readWholeFile(path, kMaxRemoteConfigBytes, text, error) != ts::FileRead::Read) {
        log.error("remote configuration '" + path + "': cannot be read (" + error +
                  "); nothing is loaded, the cached values stay");
        return false;
    }
    return loadRemoteConfigText(text, path, sdk, log);
}

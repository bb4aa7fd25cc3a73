/*
 * Reads a JSON object of remote values, leaves out those of the wrong type, and hands the rest to
 * the analytics SDK. A file's text goes through readRemoteConfig, which only collects values and
 * faults; an object already parsed joins at readValues, with no line numbers to give. Both ways of
 * loading end in serve, which logs the faults before it sets the values. The type a known key must
 * have is that of the game field it feeds in kDesignParams.
 */
#include "services/RemoteConfigFile.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "platform/DebugLog.h"
#include "platform/WholeFile.h"
#include "platform/services/AnalyticsSdk.h"
#include "services/DesignParams.h"
#include "platform/JsonLines.h"
#include "platform/JsonText.h"
#include "platform/OutsideText.h"

namespace {

using json = ts::Json;

// A few dozen design parameters make a kilobyte or two; anything this big is not ours.
constexpr size_t kMaxRemoteConfigBytes = 1 << 20;
enum class Kind { Int, Float, String, Unknown };

// Takes the type from the member pointer in the key's row, so a new row there needs no change here
// as long as its field is an int, a float or a text.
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

// Unsigned comes first because is_number_integer also holds for unsigned numbers, and one above
// INT64_MAX read as int64_t could turn negative. 2147483648 is refused here, and so is 3.0, which
// is parsed as a floating-point number.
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
            // Whole numbers are tried first, since isFloat would take them too: 5 is served as an
            // int, while 3000000000 does not fit an int32 and is served as a float.
            if (isInt32(v)) return v.get<int>();
            if (isFloat(v)) return v.get<float>();
            if (v.is_string()) return v.get<std::string>();
            why = v.is_number() ? "is too large for a number" : "must be a number or a text";
            break;
    }
    // Just a filler: `why` is set on each path to here, and the caller must test it before using
    // the value.
    return 0;
}

// The values of an object and what is wrong with them; `lines`, when the text is there, gives
// each its line.
void readValues(const json& doc, const JsonLines* lines, RemoteConfigRead& read) {
    for (const JsonMember* m : membersInKeyOrder(doc)) {
        const auto& [key, value] = *m;
        const int line = lines ? lines->line("/" + key) : 1;
        const Kind kind = kindOf(key);
        std::string why;
        ts::AnalyticsSdk::RemoteValue served = convert(value, kind, why);
        if (!why.empty()) {
            read.faults.push_back({line, quotedText(key) + " " + why + "; it is left out" +
                                             (kind == Kind::Unknown ? "" : " and its default is cached")});
            continue;
        }
        // A well-formed value of an unknown key yields a fault and is served all the same.
        if (kind == Kind::Unknown)
            read.faults.push_back({line, quotedText(key) + " is not a key the game reads; it has no effect"});
        read.values.push_back({key, std::move(served), line});
    }
}

// Each fault once in the log, then every good value served.
void serve(RemoteConfigRead& read, const std::string& source, ts::AnalyticsSdk& sdk, ts::DebugLog& log) {
    for (const FileFault& f : read.faults) log.warning("remote configuration '" + source + "': " + f.text);
    // The values are moved out, so `read` must not be served twice.
    for (RemoteConfigValue& v : read.values) sdk.setRemoteValue(v.key, std::move(v.value));
}

}  // namespace

RemoteConfigRead readRemoteConfig(const std::string& text) {
    RemoteConfigRead read;
    json doc;
    std::string fault;
    int line = 1;
    if (!readJsonText(text, doc, fault, &line) || !doc.is_object()) {
        // `fault` is empty when the text parsed but holds, say, an array.
        read.faults.push_back({line, fault.empty() ? "must be a JSON object" : fault});
        return read;
    }
    read.ok = true;
    const JsonLines lines(text);
    readValues(doc, &lines, read);
    return read;
}

bool loadRemoteConfigText(const std::string& text, const std::string& source, ts::AnalyticsSdk& sdk,
                          ts::DebugLog& log) {
    RemoteConfigRead read = readRemoteConfig(text);
    if (!read.ok) {
        // A read that is not ok carries exactly one fault, so front() has something to name.
        log.error("remote configuration '" + source + "': " + read.faults.front().text +
                  "; nothing is loaded, the cached values stay");
        return false;
    }
    serve(read, source, sdk, log);
    return true;
}

void loadRemoteConfigValues(const ts::Json& doc, const std::string& source, ts::AnalyticsSdk& sdk, ts::DebugLog& log) {
    RemoteConfigRead read;
    read.ok = true;
    readValues(doc, nullptr, read);
    serve(read, source, sdk, log);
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

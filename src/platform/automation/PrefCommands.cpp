/*
 * Registers three automation commands that print, set and wipe the engine's stored preferences.
 * The lambdas keep references to the store, and the printing one also to the protocol, so both
 * must outlive the registered commands. Wrong argument counts and values that do not parse are
 * answered with a failure before the store is touched.
 */
#include <climits>
#include <cmath>

#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/WholeNumber.h"
#include "platform/automation/AutomationProtocol.h"
#include "platform/automation/PlatformCommands.h"

namespace ts {

namespace {

// The stored type picks the getter, so an entry is read as the type it holds. A key of type None
// is not an error: it prints type "none" with a null value.
Json describePref(const PreferenceStore& prefs, const std::string& key) {
    Json j;
    j["key"] = key;
    switch (prefs.typeOf(key)) {
        case PreferenceStore::Type::None: j["type"] = "none"; j["value"] = nullptr; break;
        case PreferenceStore::Type::Int: j["type"] = "int"; j["value"] = prefs.getInt(key); break;
        case PreferenceStore::Type::Float: j["type"] = "float"; j["value"] = floatJson(prefs.getFloat(key)); break;
        case PreferenceStore::Type::String: j["type"] = "string"; j["value"] = prefs.getString(key); break;
    }
    return j;
}

}  // namespace

void registerPrefCommands(AutomationProtocol& protocol, Engine& engine) {
    PreferenceStore& prefs = engine.prefs();

    protocol.registerCommand("pref", [&protocol, &prefs](const CommandArgs& a) {
        if (a.size() != 1) return CommandResult::fail("usage: pref KEY");
        protocol.print(describePref(prefs, a[0]));
        return CommandResult::ok();
    });

    protocol.registerCommand("setpref", [&prefs](const CommandArgs& a) {
        if (a.size() != 3) return CommandResult::fail("usage: setpref int|float|string KEY VALUE");
        const std::string &type = a[0], &key = a[1], &value = a[2];
        if (type == "int") {
            const auto v = parseWholeNumber(value);
            // The range is checked before the cast narrows the number: 2147483647 is stored,
            // 2147483648 is refused rather than wrapped.
            if (!v || *v < INT_MIN || *v > INT_MAX)
                return CommandResult::fail("setpref: '" + value + "' is not a 32-bit integer");
            prefs.setInt(key, static_cast<int>(*v));
        } else if (type == "float") {
            const auto v = parseNumber(value);
            // Finiteness is tested after narrowing, because 1e39 fits a double but becomes
            // infinity as a float.
            if (!v || !std::isfinite(static_cast<float>(*v)))
                return CommandResult::fail("setpref: '" + value + "' is not a float");
            prefs.setFloat(key, static_cast<float>(*v));
        } else if (type == "string") {
            prefs.setString(key, value);
        } else {
            return CommandResult::fail("setpref: type must be int, float or string, not '" + type + "'");
        }
        return CommandResult::ok();
    });

    protocol.registerCommand("clearprefs", [&prefs](const CommandArgs& a) {
        if (a.size() != 0) return CommandResult::fail("usage: clearprefs");
        prefs.deleteAll();
        return CommandResult::ok();
    });
}

}  // namespace ts

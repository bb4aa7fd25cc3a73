/*
 * Lets automation scripts stand in for outside services and inspect what the game sent to them.
 * The remote and ad commands push values and answers in, through the analytics service and the
 * protocol's ad hooks. The events, haptics, sounds and log commands take the recorded entries and
 * print them as one JSON array. Engine, services and protocol are held by reference and must
 * outlive the commands.
 */
#include <cstdint>

#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/WholeNumber.h"
#include "platform/audio/SoundRegistry.h"
#include "platform/automation/AutomationProtocol.h"
#include "platform/automation/PlatformCommands.h"
#include "platform/services/Services.h"

namespace ts {

namespace {

// The four keys are always written; an empty name and an unset level or data become null, so
// readers need not test for missing keys.
Json eventJson(const AnalyticsEvent& e) {
    Json j;
    j["kind"] = e.kind;
    j["name"] = e.name.empty() ? Json(nullptr) : Json(e.name);
    j["level"] = e.level ? Json(*e.level) : Json(nullptr);
    j["data"] = e.data ? Json(*e.data) : Json(nullptr);
    return j;
}

// Integer when it reads as one, float when it reads as a number, else the text itself.
AnalyticsSdk::RemoteValue remoteValue(const std::string& word) {
    // A whole number outside the 32-bit range fails here and goes on to the float parse: 7 becomes
    // an int, 3000000000 a float, and "fast" stays text.
    if (const auto i = parseWholeNumber(word); i && *i >= INT32_MIN && *i <= INT32_MAX) return static_cast<int>(*i);
    if (const auto f = parseNumber(word)) return static_cast<float>(*f);
    return word;
}

// Pairs a word of the ad command with the answer it hands to the rewarded hook.
struct AdChoice {
    const char* word;
    RewardedAnswer answer;
};
// A word added here is accepted at once, but the usage text in adCommand is written by hand and
// has to be extended with it.
constexpr AdChoice kRewardedAnswers[] = {{"finished", RewardedAnswer::Finished},
                                         {"skipped", RewardedAnswer::Skipped},
                                         {"failed", RewardedAnswer::Failed},
                                         {"unavailable", RewardedAnswer::Unavailable}};

// The branches that recognise a call return from inside. Whatever is left, such as "rewarded" with
// an unknown second word, drops through to the usage message at the end.
CommandResult adCommand(AdTestHooks& hooks, const CommandArgs& a) {
    // Avoids reading a[0] when the command came without arguments.
    const std::string what = a.size() >= 1 ? a[0] : "";
    if (what == "rewarded" && a.size() == 2) {
        for (const AdChoice& c : kRewardedAnswers)
            if (a[1] == c.word) {
                // An unset hook is reported instead of called. The word has been matched by then,
                // so a misspelled answer gets the usage message whether or not there is a hook.
                if (!hooks.rewarded) return CommandResult::fail("ad: no ad network");
                hooks.rewarded(c.answer);
                return CommandResult::ok();
            }
    } else if (what == "interstitial" && a.size() == 2 && (a[1] == "ready" || a[1] == "notready")) {
        if (!hooks.interstitialReady) return CommandResult::fail("ad: no ad network");
        hooks.interstitialReady(a[1] == "ready");
        return CommandResult::ok();
    } else if (what == "init" && a.size() == 1) {
        if (!hooks.initialize) return CommandResult::fail("ad: no ad network");
        hooks.initialize();
        return CommandResult::ok();
    }
    return CommandResult::fail(
        "usage: ad rewarded finished|skipped|failed|unavailable, ad interstitial ready|notready, ad init");
}

}  // namespace

void registerServiceCommands(AutomationProtocol& protocol, Engine& engine) {
    Services& services = engine.services();

    // The argument count tells the two forms apart: "remote load" announces the config as loaded,
    // while "remote load 5" sets a key named load to 5.
    protocol.registerCommand("remote", [&services](const CommandArgs& a) {
        if (a.size() == 1 && a[0] == "load") {
            services.analytics.notifyRemoteConfigLoaded();
            return CommandResult::ok();
        }
        if (a.size() != 2) return CommandResult::fail("usage: remote KEY VALUE, or remote load");
        services.analytics.setRemoteValue(a[0], remoteValue(a[1]));
        return CommandResult::ok();
    });

    // The hooks are fetched from the protocol on each call and not captured, so hooks set after
    // registration are used too.
    protocol.registerCommand("ad", [&protocol](const CommandArgs& a) { return adCommand(protocol.adHooks(), a); });

    protocol.registerCommand("events", [&protocol, &services](const CommandArgs& a) {
        if (a.size() != 0) return CommandResult::fail("usage: events");
        // Starts as an array, as in the three commands below, so that having nothing to report
        // prints [] and not null.
        Json out = Json::array();
        for (const AnalyticsEvent& e : services.analytics.take()) out.push_back(eventJson(e));
        protocol.print(out);
        return CommandResult::ok();
    });

    protocol.registerCommand("haptics", [&protocol, &services](const CommandArgs& a) {
        if (a.size() != 0) return CommandResult::fail("usage: haptics");
        Json out = Json::array();
        for (HapticKind k : services.haptics.take()) out.push_back(hapticName(k));
        protocol.print(out);
        return CommandResult::ok();
    });

    protocol.registerCommand("sounds", [&protocol, &services](const CommandArgs& a) {
        if (a.size() != 0) return CommandResult::fail("usage: sounds");
        Json out = Json::array();
        // The service records sound ids; the registry turns them into names a script can compare.
        for (size_t id : services.sound.take()) out.push_back(SoundRegistry::sound(id).name);
        protocol.print(out);
        return CommandResult::ok();
    });

    protocol.registerCommand("log", [&protocol, &engine](const CommandArgs& a) {
        if (a.size() != 0) return CommandResult::fail("usage: log");
        Json out = Json::array();
        for (const LogLine& l : engine.log().take()) out.push_back({{"level", logLevelName(l.level)}, {"text", l.text}});
        protocol.print(out);
        return CommandResult::ok();
    });
}

}  // namespace ts

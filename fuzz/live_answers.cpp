// The live server's answers and the page's live.json: the configuration is taken whole or
// not at all, with values of the game's types only; a server address taken from live.json is
// one the game accepts from --live; a refusal's reason is one short line.
#include "fuzz/FuzzSupport.h"
#include "platform/DebugLog.h"
#include "services/LiveReplies.h"
#include "services/RemoteConfigFile.h"
#include "platform/services/Services.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::engine();
    fuzz::beginInput();
    const std::string text(fuzz::asText(data, size));

    LiveConfig config;
    std::string fault;
    if (readLiveConfig(text, config, fault)) {
        fuzz::check(config.values.is_object(), "accepted values that are not an object");
        fuzz::check(config.cohorts.size() <= 64 && config.version.size() <= 128, "an unbounded configuration");
        ts::AnalyticsSdk& sdk = ts::Sdks().analytics;
        sdk.clearRemote();
        loadRemoteConfigValues(config.values, "fuzz", sdk, ts::Log());
    } else {
        fuzz::check(!fault.empty() && fault.find('\n') == std::string::npos, "a refusal without a one-line reason");
    }

    std::string server = "unset";
    if (readLiveSite(text, server, fault) && !server.empty()) {
        std::string again = server;
        fuzz::check(checkLiveServer(again).empty() && again == server, "live.json named an address --live refuses");
    }

    const std::string reason = refusalReason(text);
    fuzz::check(reason.size() <= 4 * 160 + 3, "a refusal's reason is not short");  // 160 bytes, each at most \xNN
    for (char c : reason) fuzz::check(c >= ' ' && c <= '~', "a refusal's reason holds a control character");
    if (const auto after = readRetryAfter(text))
        fuzz::check(*after >= 0 && *after <= 86400, "Retry-After out of range");
    fuzz::check(fuzz::oneLinePerLogMessage(), "a log message spans lines:\n" + fuzz::logText());
    return 0;
}

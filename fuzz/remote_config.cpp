// The remote configuration file (docs/settings.md): any text is either loaded, value by value
// with the game's types, or refused whole with the cached values left alone; its keys and
// values reach the log, never as more than one line per message.
#include "fuzz/FuzzSupport.h"
#include "platform/Engine.h"
#include "services/RemoteConfigFile.h"
#include "services/DesignParams.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ts::Engine& engine = fuzz::engine();
    fuzz::beginInput();
    ts::AnalyticsSdk& sdk = engine.services().analytics;
    sdk.clearRemote();
    const bool loaded = loadRemoteConfigText(std::string(fuzz::asText(data, size)), "fuzz.json", sdk, engine.log());
    const std::string unset = "\x01unset";
    for (const DesignParam& p : kDesignParams) {
        const bool text = sdk.getString(p.remoteKey, unset) != unset;
        const bool number = sdk.getFloat(p.remoteKey, -7.5f) != -7.5f;
        if (!loaded) fuzz::check(!text && !number, std::string("a refused file served ") + p.remoteKey);
        const bool wantsText = std::holds_alternative<std::string DPManager::*>(p.field);
        fuzz::check(wantsText ? !number : !text, std::string("served with the wrong type: ") + p.remoteKey);
    }
    fuzz::check(fuzz::oneLinePerLogMessage(), "a log message spans lines:\n" + fuzz::logText());
    return 0;
}

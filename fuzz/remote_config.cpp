// The remote configuration file (docs/settings.md): any text is either loaded, value by value
// with the game's types, or refused whole with the cached values left alone; its keys and
// values reach the log, never as more than one line per message.
#include <algorithm>

#include "fuzz/FuzzSupport.h"
#include "platform/DebugLog.h"
#include "services/RemoteConfigFile.h"
#include "services/DesignParams.h"
#include "platform/services/Services.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::engine();
    fuzz::beginInput();
    ts::AnalyticsSdk& sdk = ts::Sdks().analytics;
    sdk.clearRemote();
    const std::string text(fuzz::asText(data, size));
    const bool loaded = loadRemoteConfigText(text, "fuzz.json", sdk, ts::Log());
    // The content check's view of the same text: every fault and value on a line of the file.
    const RemoteConfigRead read = readRemoteConfig(text);
    fuzz::check(read.ok == loaded, "the check and the load disagree on whether the file is read");
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    for (const FileFault& f : read.faults) fuzz::check(f.line >= 1 && f.line <= lines, "a fault off the file's lines");
    for (const RemoteConfigValue& v : read.values)
        fuzz::check(v.line >= 1 && v.line <= lines, "a value off the file's lines");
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

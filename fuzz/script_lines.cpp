// Automation script lines (docs/automation.md) fed to the real game, headless, as the binary
// runs them: a fresh app per input, a store in memory, at most kFrameBudget frames (a
// script may legitimately ask for hours). Every reply is one JSON value on one line.
// A `quit` line ends the input's script without the engine's quit: the game's singletons
// refuse to come back in the same process once the app has quit.
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/App.h"
#include "app/AppAutomation.h"
#include "app/ScriptFeeder.h"
#include "fuzz/FuzzSupport.h"
#include "platform/DebugLog.h"
#include "platform/MemoryPreferenceBackend.h"
#include "platform/automation/ScriptTokenizer.h"

namespace {

constexpr int kFrameBudget = 360;
constexpr float kFrame = 1.0f / 60.0f;

const std::string& dataDir() {
    static const std::string dir = [] {
        std::string pattern = "/tmp/tallstack-fuzz-XXXXXX";
        return std::string(mkdtemp(pattern.data()) ? pattern : "/tmp");
    }();
    return dir;
}

std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::string error;
    ts::tokenizeScriptLine(line, words, error);
    return words;
}

std::string scriptOf(const std::string& input) {
    std::istringstream in(input);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> words = wordsOf(line);
        if (!words.empty() && words[0] == "quit") break;
        out += line + "\n";
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream script(scriptOf(std::string(fuzz::asText(data, size))));
    std::string replies;
    {
        AppOptions options;
        options.headless = true;
        options.dataDir = dataDir();
        options.seed = 1;
        App app(options, TALLSTACK_CONTENT_DIR);
        app.setStoreOpener([](const std::string&, std::unique_ptr<ts::PreferenceBackend>& store) {
            store = std::make_unique<ts::MemoryPreferenceBackend>();
            return std::string();
        });
        const std::string why = app.start();
        fuzz::check(why.empty(), "the app did not start: " + why);
        registerAppAutomation(app);
        app.engine().log().setEcho(false);
        app.automation().setOutput([&replies](const std::string& line) { replies += line + "\n"; });
        ScriptFeeder feeder(app.automation(), app.engine(), &script);
        for (int frame = 0; frame < kFrameBudget; ++frame) {
            feeder.beforeFrame();
            if (app.engine().quitRequested() || feeder.finished()) break;
            app.engine().frame(kFrame);
            feeder.afterFrame();
        }
    }
    std::istringstream lines(replies);
    for (std::string line; std::getline(lines, line);)
        fuzz::check(!nlohmann::json::parse(line, nullptr, false).is_discarded(), "a reply is not one JSON line: " + line);
    return 0;
}

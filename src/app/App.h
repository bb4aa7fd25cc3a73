#pragma once
// The game application: sets the engine up from the command line (data folder, log,
// analytics, preference store, content, seed), wires the UI dispatcher, registers the scenes
// and loads the start scene. A frame loop (headless, or a window backend) then runs it. The
// automation protocol's commands are added by those who drive it (registerAppAutomation), so
// the player's web page links none of them.
#include <cstdio>
#include <functional>
#include <memory>

#include "app/AppOptions.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/automation/AutomationProtocol.h"
#include "platform/services/LiveTransport.h"
#include "platform/ui/UiSystem.h"

class LiveClient;

class App {
public:
    // `options` as parsed; `builtWithContent` is the content/ the binary was built with.
    App(AppOptions options, std::string builtWithContent);
    ~App();

    // Opens the preference store once the data folder exists: "" and the store, or a one-line
    // reason the game cannot start. The desktop's is prefs.txt in the folder (FolderStore),
    // the web's browser storage; without one the store lives in memory. Set before start().
    using StoreOpener =
        std::function<std::string(const std::string& dataDir, std::unique_ptr<ts::PreferenceBackend>& store)>;
    void setStoreOpener(StoreOpener open) { openStore_ = std::move(open); }

    // How the live client reaches its server (libcurl, fetch). With one the app starts the
    // client, for --live URL or, without it, for the server the page's live.json names.
    // Set before start().
    void setLiveTransport(std::unique_ptr<ts::LiveTransport> transport) { liveTransport_ = std::move(transport); }

    // Everything before the first frame, defaults filled in (options() shows them).
    // "" or a one-line error (the binary exits with 2), among them another game already running
    // with the data folder: then nothing in the folder is written.
    std::string start();

    ts::Engine& engine() { return engine_; }
    ts::AutomationProtocol& automation() { return automation_; }
    // The live client, once start() has started one.
    LiveClient* live() const { return live_.get(); }
    const AppOptions& options() const { return options_; }

private:
    void openLogs();
    // A reply line on standard output, which holds nothing else.
    static void printReply(const std::string& line);

    AppOptions options_;
    std::string builtWithContent_;
    std::FILE* logFile_ = nullptr;
    StoreOpener openStore_;
    std::unique_ptr<ts::LiveTransport> liveTransport_;
    std::unique_ptr<LiveClient> live_;
    ts::UiSystem ui_;
    ts::AutomationProtocol automation_{printReply};
    ts::Engine engine_;  // last member: it goes first, while the log file and the hooks' targets exist
};

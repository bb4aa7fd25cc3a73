#pragma once
// The game application: sets the engine up from the command line (data folder, log,
// analytics, preference store, content, seed), wires the UI dispatcher and the
// automation protocol, registers the scenes and loads the start scene. A frame loop
// (headless, or a window backend) then runs it.
#include <cstdio>
#include <memory>

#include "app/AppOptions.h"
#include "platform/Engine.h"
#include "platform/automation/AutomationProtocol.h"
#include "platform/services/LiveTransport.h"
#include "platform/ui/UiSystem.h"

class LiveClient;

class App {
public:
    // `options` as parsed; `builtWithContent` is the content/ the binary was built with.
    App(AppOptions options, std::string builtWithContent);
    ~App();

    // Where the preference store lives, when not in the file prefs.txt of the data folder
    // (the web keeps it in browser storage). Set before start().
    void setPreferenceBackend(std::unique_ptr<ts::PreferenceBackend> backend) { prefBackend_ = std::move(backend); }

    // How the live client reaches its server (libcurl, fetch). With one the app starts the
    // client, for --live URL or, without it, for the server the page's live.json names.
    // Set before start().
    void setLiveTransport(std::unique_ptr<ts::LiveTransport> transport) { liveTransport_ = std::move(transport); }

    // Everything before the first frame, defaults filled in (options() shows them).
    // "" or a one-line error (the binary exits with 2).
    std::string start();

    ts::Engine& engine() { return engine_; }
    ts::AutomationProtocol& automation() { return automation_; }
    const AppOptions& options() const { return options_; }

private:
    void openLogs();
    // A reply line on standard output, which holds nothing else.
    static void printReply(const std::string& line);

    AppOptions options_;
    std::string builtWithContent_;
    std::FILE* logFile_ = nullptr;
    std::unique_ptr<ts::PreferenceBackend> prefBackend_;
    std::unique_ptr<ts::LiveTransport> liveTransport_;
    std::unique_ptr<LiveClient> live_;
    ts::UiSystem ui_;
    ts::AutomationProtocol automation_{printReply};
    ts::Engine engine_;  // last member: it goes first, while the log file and the hooks' targets exist
};

#pragma once
// The automation protocol in the browser: the page hands in script lines, they run between
// frames as in the headless loop (a line that needs frames holds the next back), and the
// replies collect here, instead of on standard output, for the page to take.
#include <deque>
#include <string>

#include "platform/automation/AutomationProtocol.h"

namespace ts {

class Engine;

class WebAutomationBridge {
public:
    WebAutomationBridge(AutomationProtocol& protocol, Engine& engine);
    ~WebAutomationBridge();
    WebAutomationBridge(const WebAutomationBridge&) = delete;
    WebAutomationBridge& operator=(const WebAutomationBridge&) = delete;

    void push(std::string line) { lines_.push_back({std::move(line), {}}); }
    // A line the page could not hand over as it was: it counts as a line and fails with `why`.
    void refuse(std::string why) { lines_.push_back({{}, std::move(why)}); }
    // No line waiting and none still running (or the game has quit).
    bool idle() const;
    // The reply lines printed since the last take.
    std::string takeReplies();

    void beforeFrame();
    void afterFrame();

private:
    AutomationProtocol& protocol_;
    Engine& engine_;
    struct Line {
        std::string text;
        std::string refused;  // why, for a refused line
    };
    std::deque<Line> lines_;
    std::string replies_;
    AutomationProtocol::ReplyWriter previousOutput_;
};

}  // namespace ts

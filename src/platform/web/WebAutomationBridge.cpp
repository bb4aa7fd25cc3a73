#include "platform/web/WebAutomationBridge.h"

#include <iostream>

#include "platform/Engine.h"
#include "platform/automation/AutomationProtocol.h"

namespace ts {

WebAutomationBridge::WebAutomationBridge(AutomationProtocol& protocol, Engine& engine)
    : protocol_(protocol), engine_(engine), stdout_(std::cout.rdbuf(&replies_)) {}

WebAutomationBridge::~WebAutomationBridge() { std::cout.rdbuf(stdout_); }

// After `quit` no line runs again, so the page must not wait for them.
bool WebAutomationBridge::idle() const {
    return engine_.quitRequested() || (lines_.empty() && !protocol_.waiting());
}

std::string WebAutomationBridge::takeReplies() {
    std::string text = replies_.str();
    replies_.str({});
    return text;
}

void WebAutomationBridge::beforeFrame() {
    while (!engine_.quitRequested() && !protocol_.waiting() && !lines_.empty()) {
        const Line line = std::move(lines_.front());
        lines_.pop_front();
        if (line.refused.empty()) {
            protocol_.execute(line.text);
        } else {
            protocol_.refuseLine(line.refused);
        }
    }
}

void WebAutomationBridge::afterFrame() { protocol_.afterFrame(); }

}  // namespace ts

/*
 * Queues the page's script lines, feeds them to the protocol before a frame, and gathers its
 * replies in a buffer until the page takes them. The protocol's own afterFrame must follow each
 * frame through this class.
 */
#include "platform/web/WebAutomationBridge.h"

#include "platform/Engine.h"

namespace ts {

WebAutomationBridge::WebAutomationBridge(AutomationProtocol& protocol, Engine& engine)
    : protocol_(protocol), engine_(engine) {
    // The writer captures this, so the destructor puts the previous one back.
    previousOutput_ = protocol_.setOutput([this](const std::string& line) {
        replies_ += line;
        replies_ += '\n';
    });
}

WebAutomationBridge::~WebAutomationBridge() { protocol_.setOutput(std::move(previousOutput_)); }

// After `quit` no line runs again, so the page must not wait for them.
bool WebAutomationBridge::idle() const {
    return engine_.quitRequested() || (lines_.empty() && !protocol_.waiting());
}

std::string WebAutomationBridge::takeReplies() {
    std::string text;
    // The swap empties the buffer, so each reply is handed over once.
    text.swap(replies_);
    return text;
}

void WebAutomationBridge::beforeFrame() {
    // Checked again after each line, which may quit or start a wait; the remaining lines stay
    // queued in order.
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

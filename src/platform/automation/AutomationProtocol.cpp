/*
 * Turns script lines into handler calls and writes the answers as JSON. execute numbers a line,
 * splits it into words, looks up the first and runs its handler; what the handler leaves to do
 * across frames is kept in pending_, which afterFrame polls until it returns true. Errors meet in
 * reportError, which counts them and adds the current command's line.
 */
#include "platform/automation/AutomationProtocol.h"

#include <algorithm>
#include <utility>

#include "platform/automation/ScriptTokenizer.h"

namespace ts {

AutomationProtocol::AutomationProtocol(ReplyWriter out) : out_(std::move(out)) {}

std::vector<std::string> AutomationProtocol::commandNames() const {
    std::vector<std::string> names;
    for (const auto& command : commands_) names.push_back(command.first);
    return names;
}

AutomationProtocol::ReplyWriter AutomationProtocol::setOutput(ReplyWriter out) {
    // After the swap the parameter holds the previous writer, so a caller can restore it later.
    std::swap(out, out_);
    return out;
}

void AutomationProtocol::registerCommand(StringArg name, Handler handler) {
    commands_[name.c_str()] = std::move(handler);
}

void AutomationProtocol::registerStateField(StringArg name, StateField field) {
    for (auto& [n, f] : state_)
        if (n == name.c_str()) {
            // Replacing in place keeps the field's position in the printed order.
            f = std::move(field);
            return;
        }
    state_.emplace_back(name.c_str(), std::move(field));
}

void AutomationProtocol::orderStateFields(const std::vector<std::string>& names) {
    std::vector<std::pair<std::string, StateField>> ordered;
    ordered.reserve(names.size() + state_.size());
    for (const std::string& name : names) {
        auto it = std::find_if(state_.begin(), state_.end(), [&](const auto& f) { return f.first == name; });
        if (it == state_.end()) {
            // An empty function holds the position: state() prints it as null, and
            // registerStateField later fills it where it stands.
            ordered.emplace_back(name, nullptr);
        } else {
            ordered.push_back(std::move(*it));
            state_.erase(it);
        }
    }
    for (auto& field : state_) ordered.push_back(std::move(field));
    state_ = std::move(ordered);
}

Json AutomationProtocol::state() const {
    Json j = Json::object();
    for (const auto& [name, field] : state_) j[name] = field ? Json(field()) : nullptr;
    return j;
}

void AutomationProtocol::execute(const std::string& line) {
    ++line_;
    commandLine_ = line_;
    std::string error;
    if (!tokenizeScriptLine(line, words_, error)) {
        reportError(error);
        return;
    }
    // A line without words has already been counted, so later errors still match the script's
    // numbering.
    if (words_.empty()) return;
    auto it = commands_.find(words_[0]);
    if (it == commands_.end()) {
        reportError("unknown command '" + words_[0] + "'");
        return;
    }
    CommandArgs args{words_[0], {words_.begin() + 1, words_.end()}, line_};
    // A copy: the handler may replace commands while it runs.
    const Handler handler = it->second;
    CommandResult result = handler(args);
    if (!result.error.empty()) reportError(result.error);
    // This overwrites whatever was pending, so a line run too early would drop the unfinished
    // command.
    pending_ = std::move(result.untilAfterFrame);
}

void AutomationProtocol::refuseLine(const std::string& why) {
    ++line_;
    commandLine_ = line_;
    reportError(why);
}

void AutomationProtocol::afterFrame() {
    if (pending_ && pending_()) pending_ = nullptr;
}

void AutomationProtocol::print(const Json& reply) {
    // Invalid UTF-8 is replaced instead of throwing, and the -1 indent keeps the reply on one
    // line.
    out_(reply.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void AutomationProtocol::reportError(const std::string& message) {
    ++failures_;
    Json j;
    j["error"] = message;
    j["line"] = commandLine_;
    print(j);
}

}  // namespace ts

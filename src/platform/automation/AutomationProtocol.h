#pragma once
// The automation line protocol: a registry of commands and `state` fields that
// features add to, and the runner of script lines. One command per line; queries
// print one JSON value per line on the output; a bad command prints
// {"error": "...", "line": N} and the run goes on. docs/automation.md is the contract.
//
// The protocol never runs frames itself: a command that needs time (frames, wait, tap)
// leaves it waiting; the host runs frames, calling afterFrame() after each, until
// waiting() is false, then feeds the next line. That fits the headless loop, a window
// and the browser, where the page owns the loop.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "platform/StringArg.h"
#include "platform/automation/AdTestHooks.h"
#include "platform/automation/AutomationCommand.h"

namespace ts {

class AutomationProtocol {
public:
    using Handler = std::function<CommandResult(const CommandArgs&)>;
    using StateField = std::function<Json()>;
    // Takes each reply line, without its line break.
    using ReplyWriter = std::function<void(const std::string& line)>;

    explicit AutomationProtocol(ReplyWriter out);
    // Sends the replies from now on to `out`; returns where they went so far.
    ReplyWriter setOutput(ReplyWriter out);

    // Adds or replaces the command `name`.
    void registerCommand(StringArg name, Handler handler);
    // Every registered command's name, in order (`help`).
    std::vector<std::string> commandNames() const;

    // Adds or replaces a `state` field; fields print in the order they were registered.
    void registerStateField(StringArg name, StateField field);
    // Puts `names` first, in that order, before the other fields; a name no feature has
    // provided yet prints null until one does. The game sets its documented order this way.
    void orderStateFields(const std::vector<std::string>& names);
    Json state() const;

    // Runs one script line (each call is one line for the numbering, comments too).
    // Hosts call it only while !waiting().
    void execute(const std::string& line);
    // Counts a line that never reached the protocol as it was written (the web page refuses
    // some) and reports `why` against it.
    void refuseLine(const std::string& why);
    bool waiting() const { return static_cast<bool>(pending_); }
    void afterFrame();

    // For handlers: one reply line, and an error against the current command's line
    // (also from a command still running across frames).
    void print(const Json& reply);
    void reportError(const std::string& message);

    int failures() const { return failures_; }
    AdTestHooks& adHooks() { return adHooks_; }

private:
    ReplyWriter out_;
    std::map<std::string, Handler> commands_;
    std::vector<std::pair<std::string, StateField>> state_;
    std::function<bool()> pending_;
    std::vector<std::string> words_;
    AdTestHooks adHooks_;
    int line_ = 0;
    int commandLine_ = 0;
    int failures_ = 0;
};

}  // namespace ts

#pragma once
// What an automation command handler is given and what it answers.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Json.h"

namespace ts {

struct CommandArgs {
    std::string name;                // the command word
    std::vector<std::string> words;  // the words after it, quotes removed
    int line = 0;                    // script line, for messages

    size_t size() const { return words.size(); }
    const std::string& operator[](size_t i) const { return words[i]; }
};

// Done at once, failed (the message goes out as {"error", "line"}), or running on
// across frames until `untilAfterFrame` (called after each frame) returns true.
struct CommandResult {
    std::string error;
    std::function<bool()> untilAfterFrame;

    static CommandResult ok() { return {}; }
    static CommandResult fail(std::string message) { return {std::move(message), nullptr}; }
    // A literal message: out of line, so each of the many calls makes no string where it is.
    static CommandResult fail(const char* message);
    static CommandResult until(std::function<bool()> afterFrame) { return {{}, std::move(afterFrame)}; }
    static CommandResult frames(int n);
};

// Strict number reading for command words: the whole word, finite, nothing after it. Whole
// numbers: parseWholeNumber (platform/WholeNumber.h).
std::optional<double> parseNumber(const std::string& word);

// A float as the shortest decimal that reads back as the same float (0.1f prints 0.1).
Json floatJson(float v);

}  // namespace ts

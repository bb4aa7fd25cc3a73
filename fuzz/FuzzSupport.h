#pragma once
// What the fuzz targets share: one engine for the readers that log, the check that stops a
// run on a broken property (libFuzzer keeps the input as a crash), and the log as it reaches
// its file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ts {
class Engine;
}

namespace fuzz {

// The engine of this process, made on first use; its log goes to a memory file.
ts::Engine& engine();

// Starts an input: forgets the log lines written so far.
void beginInput();
// The log as written to its file since beginInput().
std::string logText();

// Stops the run with `what` when `ok` is false.
void check(bool ok, const std::string& what);

// The log file holds one line per message written since beginInput(), none with a CR: no
// outside text can forge or split a line.
bool oneLinePerLogMessage();
// No CR or LF in `text` (a message that must stay one line).
bool oneLine(std::string_view text);

std::string_view asText(const uint8_t* data, size_t size);

}  // namespace fuzz

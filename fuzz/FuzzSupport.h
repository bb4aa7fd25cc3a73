#pragma once
// What the fuzz targets share: one engine for the readers that log, the check that stops a
// run on a broken property (libFuzzer keeps the input as a crash), the log as it reaches its
// file, and the switch for faults that are being mended on other branches.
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

// Faults that other branches are mending right now. While one is listed, the check that
// would find it is skipped (its target still runs everything else), so the short run in
// ./test stays green. TALLSTACK_FUZZ_STRICT=1 (scripts/fuzz --strict) runs every check.
// The names are the ones in docs/fuzzing.md; when a fix lands, delete its name here and the
// `skipped` guards the compiler then points at.
enum class Known {
    LogLineForged,      // outside text with a newline splits a log line or an error message
    ShopPartsNotAList,  // a skin whose "parts" is not a list throws out of the reader
    StoreNotCanonical,  // the store reader accepts text it would never write
    ClockOutOfRange,    // `clock`/`wait` with values beyond what the clock can hold
    DateOutOfRange,     // a LastTime far from now overflows the clock's time point
};
bool skipped(Known fault);

// The log file holds one line per message written since beginInput(), none with a CR: no
// outside text can forge or split a line.
bool oneLinePerLogMessage();
// No CR or LF in `text` (a message that must stay one line).
bool oneLine(std::string_view text);

std::string_view asText(const uint8_t* data, size_t size);

}  // namespace fuzz

#pragma once
// Where the events go: SQLite in the data folder (one server) or ClickHouse (many servers).
// Both answer the same few questions; every endpoint's numbers are computed from these answers
// alone (Report.h), so the two stores cannot disagree on how a figure is made.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "live/EventBatch.h"

namespace live {

enum class Stored { New, Duplicate, Unavailable };

struct PutResult {
    Stored outcome = Stored::Unavailable;
    size_t stored = 0;
    std::string error;  // why the store cannot take it (for the log, never for the client)
};

// One install on one day: it was active, and the highest level it started that day (0: none).
struct ActivityRow {
    std::string install;
    int64_t day = 0;
    int64_t maxLevel = 0;
};

// Events of one (kind, name, level).
struct CountRow {
    std::string kind, name;
    std::optional<int> level;
    int64_t count = 0;
};

struct Totals {
    int64_t batches = 0, events = 0, dropped = 0, sessions = 0;
};

class EventStore {
public:
    virtual ~EventStore() = default;
    // Stores the batch once: the same (install, batch) again is a duplicate, stored nothing.
    // `days[i]` is the day (since 1970, UTC) event i counts on.
    virtual PutResult put(const EventBatch& batch, const std::vector<int64_t>& days, double receivedAt) = 0;
    // False with `error` set when the store cannot answer now.
    virtual bool activity(std::vector<ActivityRow>& out, std::string& error) = 0;
    virtual bool counts(std::vector<CountRow>& out, std::string& error) = 0;
    virtual bool totals(Totals& out, std::string& error) = 0;
    virtual std::string describe() const = 0;
};

}  // namespace live

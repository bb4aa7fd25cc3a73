#pragma once
// A batch of the game's analytics events as a client posts it (docs/live.md), and its reader.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace live {

constexpr size_t kMaxBatchEvents = 500;
constexpr size_t kMaxBodyBytes = 256 * 1024;

struct Event {
    std::string kind;  // level_start, level_complete, level_fail, custom, social, attribution
    std::string name;
    std::optional<int> level;
    std::optional<std::string> data;
    double time = 0;  // game seconds
    double at = 0;  // client unix seconds
};

struct EventBatch {
    std::string install, session, batch;
    double sentAt = 0;
    int64_t dropped = 0;
    std::vector<Event> events;
};

// The day (since 1970, UTC) an event counts on: the client's time when it is believable (up
// to 30 days old, as a queue kept offline sends late; at most 10 minutes ahead), else the
// time it arrived.
int64_t eventDay(double at, double receivedAt);

// False with `fault` naming the field ("events[3].kind: unknown kind") when the body is not
// a batch we store. The fault quotes no client text.
bool readEventBatch(const std::string& body, EventBatch& out, std::string& fault);

}  // namespace live

#pragma once
// The analytics events on their way to the live server, kept in the preference store (key
// "AnalyticsQueue") so that a reload, a kill or days offline lose none. The batch being sent
// keeps its id and its events until the server answers for it, so a batch sent again after a
// lost answer is the same batch, which the server stores once. Full, the queue drops its
// oldest event outside that batch and counts it; the count goes with the next batch.
#include <cstddef>
#include <vector>
#include <string>

#include "platform/Json.h"
#include "platform/services/AnalyticsSdk.h"

namespace ts {
class DebugLog;
class PreferenceStore;
}  // namespace ts

struct QueuedEvent {
    std::string session;
    ts::AnalyticsEvent event;
    double at = 0;  // the device clock's unix seconds when it was recorded
};

struct LiveBatch {
    std::string id;  // "" when no batch is on its way
    std::size_t count = 0;  // the queue's first `count` events
    int dropped = 0;  // the drops it reports
};

class LiveEventQueue {
public:
    static constexpr std::size_t kMaxEvents = 1000;
    static constexpr std::size_t kMaxBatchEvents = 500;
    static constexpr std::size_t kMaxNameBytes = 128, kMaxDataBytes = 1024;
    static constexpr const char* kPrefKey = "AnalyticsQueue";

    // Reads the stored queue and keeps it there from now on. Damage is logged in one line;
    // the whole events are kept.
    void open(ts::PreferenceStore& prefs, ts::DebugLog& log);
    // Texts longer than the server takes are cut, so one event cannot sink its batch.
    void push(QueuedEvent e);
    // The batch on its way, else a new one, with `newId`, of the first events of one session
    // (none when the queue is empty).
    const LiveBatch& batch(const std::string& newId);
    const LiveBatch& pending() const { return batch_; }
    // The events request's body for the batch.
    std::string batchBody(const std::string& install, double sentAt) const;
    // The server has answered for the batch for good (taken, or refused as it can never be
    // taken): its events leave the queue, and with them the drops it reported when taken.
    void settle(bool taken);

    std::size_t size() const { return events_.size(); }
    int dropped() const { return dropped_; }

    // The stored form, and its reader ("" when the text is whole, else what was wrong).
    std::string text() const;
    std::string read(const std::string& text);

private:
    void save();

    ts::PreferenceStore* prefs_ = nullptr;
    std::vector<QueuedEvent> events_;
    LiveBatch batch_;
    int dropped_ = 0;
};

// A session or batch id as the server takes it: 1 to 64 of A-Z a-z 0-9 _ -.
bool isLiveId(const std::string& id);

#pragma once
// The live analytics and remote-configuration client. Once the game starts it asks the live
// server for this install's configuration and, when that comes, serves its values and reports
// "remote configuration loaded" (the refresh then runs as for any load); offline or on a bad
// answer nothing loads and the cached values apply. Every analytics event goes into the stored
// queue (LiveEventQueue), sent in batches at a level's end, when the game loses focus (the page
// hides) and at start for what an earlier session left. A failed send retries with backoff
// (2 s doubling to 5 min, jittered, or the server's Retry-After); a batch the server can never
// take (400, 413) is dropped with one log line. Polled once a frame: nothing waits on the network.
#include <memory>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "platform/Random.h"
#include "platform/services/LiveTransport.h"
#include "services/LiveEventQueue.h"
#include "services/LiveReplies.h"

namespace ts {
class Engine;
}

class LiveClient {
public:
    // The preference key of the install id: 32 hex digits, made at the first start with a live server.
    static constexpr const char* kInstallIdKey = "InstallId";

    // `server` as checked by checkLiveServer, or "" when the page's live.json names it (or
    // names none: then the client stays off and the events go nowhere, as without it).
    LiveClient(ts::Engine& engine, std::unique_ptr<ts::LiveTransport> transport, std::string server);
    LiveClient(const LiveClient&) = delete;
    LiveClient& operator=(const LiveClient&) = delete;

    // Hooks into the engine's frames and focus and the analytics SDK's events. Call once,
    // after the SDK's own start has been set up, so its notifications keep their order.
    void start();
    // One frame's work: the answers that came, then what is due to be sent.
    void poll();

    // For the automation `live` command: where things stand.
    ts::Json status() const;
    // Nothing on its way and nothing due now (a retry may be waiting for its time).
    bool idle() const;

private:
    enum class Config { Waiting, Loaded, Failed };
    enum Request { kSite = 1, kConfig, kEvents };

    bool on() const { return siteKnown_ && !installId_.empty(); }
    void begin();
    void record(const ts::AnalyticsEvent& e);
    void answer(const ts::LiveAnswer& a);
    void answerSite(const ts::LiveAnswer& a);
    void answerConfig(const ts::LiveAnswer& a);
    void answerEvents(const ts::LiveAnswer& a);
    void sendDue();
    double now() const;
    double unixNow() const;

    ts::Engine& engine_;
    std::unique_ptr<ts::LiveTransport> transport_;
    std::string server_;
    bool siteKnown_;
    bool siteAsked_ = false, siteFailed_ = false;
    std::string installId_, session_;
    LiveEventQueue queue_;
    std::vector<QueuedEvent> early_;  // recorded while live.json is on its way
    std::vector<ts::LiveAnswer> answers_;
    Config config_ = Config::Waiting;
    bool configAsked_ = false;
    LiveConfig configReply_;
    bool sending_ = false;  // an events request is on its way
    bool sendWanted_ = false;
    int failures_ = 0;
    double nextTry_ = 0;  // unscaled game seconds
    int batchesTaken_ = 0;
    ts::Random jitter_;  // not the game's numbers: a replay must not shift
};

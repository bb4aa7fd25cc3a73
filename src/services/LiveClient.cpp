/*
 * Drives three kinds of request through one transport, told apart by id: the site lookup, the
 * configuration and the event batches. Each frame poll() handles the answers first and then asks
 * for what the state now permits, so a site answer can lead to the configuration request in the
 * same frame. begin() runs once the site is known: it settles the install id and opens the queue,
 * and until on() holds nothing is queued or sent. Analytics events enter through record(), which
 * holds them in early_ while the site is unknown.
 */
#include "services/LiveClient.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "platform/GameTime.h"
#include "platform/PreferenceStore.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/RandomId.h"
#include "platform/OutsideText.h"
#include "services/RemoteConfigFile.h"
#include "platform/services/Services.h"

namespace {

constexpr double kFirstRetrySeconds = 2, kLongestRetrySeconds = 300;
constexpr std::size_t kInstallIdBytes = 16, kSessionIdBytes = 8, kBatchIdBytes = 16;

// Two lowercase hex digits for each byte, so 16 bytes make 32 characters. Uppercase digits fail
// the test, and begin() then replaces the stored id.
bool isInstallId(const std::string& id) {
    return id.size() == 2 * kInstallIdBytes &&
           std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool endsLevel(const std::string& kind) { return kind == "level_complete" || kind == "level_fail"; }

uint64_t randomSeed() {
    const std::string hex = ts::randomId(8);
    uint64_t seed = 1;
    // Sixteen digits of 4 bits each fill the 64 bits and shift the initial 1 out; with an empty id
    // the seed stays 1.
    for (char c : hex) seed = seed * 16 + static_cast<uint64_t>(c <= '9' ? c - '0' : c - 'a' + 10);
    return seed;
}

// "HTTP 503: the store is busy", or "no answer" when none came.
std::string answerText(const ts::LiveAnswer& a) {
    if (a.status == 0) return "no answer";
    const std::string reason = refusalReason(a.body);
    return "HTTP " + std::to_string(a.status) + (reason.empty() ? "" : ": " + reason);
}

}  // namespace

// siteKnown_ is kept apart from server_ because a site answer may leave server_ empty, which means
// the page's own origin: the request paths then start at "/v1".
LiveClient::LiveClient(ts::Engine& engine, std::unique_ptr<ts::LiveTransport> transport, std::string server)
    : engine_(engine), transport_(std::move(transport)), server_(std::move(server)), siteKnown_(!server_.empty()) {}

void LiveClient::start() {
    jitter_.setSeed(randomSeed());
    session_ = ts::randomId(kSessionIdBytes);
    engine_.services().analytics.onRecorded = [this](const ts::AnalyticsEvent& e) { record(e); };
    engine_.addEndOfFrameHook([this] { poll(); });
    engine_.addFocusHook([this](bool focused) {
        if (focused) return;
        sendWanted_ = true;
        // Polls here as well as at the frame's end, since a hidden page may get no further frame.
        // sendDue() still respects a request on its way and the retry time.
        poll();
    });
    if (siteKnown_) begin();
}

void LiveClient::begin() {
    ts::PreferenceStore& prefs = engine_.prefs();
    installId_ = prefs.getString(kInstallIdKey);
    if (!isInstallId(installId_)) {
        if (prefs.hasKey(kInstallIdKey))
            engine_.log().warning(std::string("live: the stored ") + kInstallIdKey +
                                  " is not 32 hex digits; a new one is made");
        installId_ = ts::randomId(kInstallIdBytes);
        if (!installId_.empty()) prefs.setString(kInstallIdKey, installId_);
    }
    // Both ids are needed. Clearing installId_ makes on() false even when only the session id is
    // missing, so record() and poll() do no more live work.
    if (installId_.empty() || session_.empty()) {
        installId_.clear();
        early_.clear();
        engine_.log().error("live: the system gives no random numbers for the ids; the live server is not used");
        return;
    }
    queue_.open(prefs, engine_.log());
    sendWanted_ = queue_.size() > 0;  // what an earlier run left goes at once
    // The queue is opened first because open() replaces its contents; the early events then line
    // up behind those an earlier run left.
    for (QueuedEvent& e : early_) {
        if (endsLevel(e.event.kind)) sendWanted_ = true;
        queue_.push(std::move(e));
    }
    early_.clear();
}

void LiveClient::record(const ts::AnalyticsEvent& e) {
    if (!siteKnown_) {
        // When early_ is full the newest events are discarded, unlike in the queue, which gives up
        // its oldest.
        if (!siteFailed_ && early_.size() < LiveEventQueue::kMaxEvents) early_.push_back({session_, e, unixNow()});
        return;
    }
    if (!on()) return;
    queue_.push({session_, e, unixNow()});
    if (endsLevel(e.kind) || queue_.size() >= LiveEventQueue::kMaxBatchEvents) sendWanted_ = true;
}

void LiveClient::poll() {
    answers_.clear();
    transport_->poll(answers_);
    for (const ts::LiveAnswer& a : answers_) answer(a);
    if (!siteKnown_) {
        // Asked once per run: a failed lookup sets siteFailed_ and is not repeated. The
        // configuration request below is also made only once.
        if (!siteAsked_) transport_->send(kSite, "live.json", nullptr);
        siteAsked_ = true;
        return;
    }
    if (!on()) return;
    if (!configAsked_) transport_->send(kConfig, server_ + "/v1/config?install=" + installId_, nullptr);
    configAsked_ = true;
    sendDue();
}

void LiveClient::answer(const ts::LiveAnswer& a) {
    switch (a.id) {
        case kSite:
            return answerSite(a);
        case kConfig:
            return answerConfig(a);
        case kEvents:
            return answerEvents(a);
        default:
            return;
    }
}

void LiveClient::answerSite(const ts::LiveAnswer& a) {
    std::string server, fault = answerText(a);
    if (a.status == 200 && readLiveSite(a.body, server, fault)) {
        server_ = server;
        siteKnown_ = true;
        engine_.log().info("live: the page's live server is " + (server_.empty() ? "its own origin" : server_));
        begin();
        return;
    }
    siteFailed_ = true;
    early_.clear();
    engine_.log().info("live: no live server (live.json: " + fault + "); the game runs without one");
}

void LiveClient::answerConfig(const ts::LiveAnswer& a) {
    std::string fault = answerText(a);
    LiveConfig config;
    if (a.status != 200 || !readLiveConfig(a.body, config, fault)) {
        config_ = Config::Failed;
        engine_.log().warning("live: no remote configuration (" + fault + "); the cached values apply");
        return;
    }
    ts::AnalyticsSdk& sdk = engine_.services().analytics;
    // The values are loaded before listeners are notified, and config_ and configReply_ are set by
    // then too, so a listener that reads status() sees the new state.
    loadRemoteConfigValues(config.values, server_ + "/v1/config", sdk, engine_.log());
    std::string cohorts;
    for (const auto& [experiment, variant] : config.cohorts)
        cohorts += (cohorts.empty() ? "" : ", ") + escapedText(experiment) + " " + escapedText(variant);
    engine_.log().info("live: remote configuration " + quotedText(config.version) + " loaded" +
                       (cohorts.empty() ? "" : " (cohorts: " + cohorts + ")"));
    configReply_ = std::move(config);
    config_ = Config::Loaded;
    sdk.notifyRemoteConfigLoaded();
}

void LiveClient::answerEvents(const ts::LiveAnswer& a) {
    sending_ = false;
    const std::size_t count = queue_.pending().count;
    // These three answers are final for the batch. With any other status, or none, the batch stays
    // pending in the queue and goes out again under the same id.
    if (a.status == 200 || a.status == 400 || a.status == 413) {
        if (a.status == 200) {
            ++batchesTaken_;
            if (failures_ > 0) engine_.log().info("live: events are sent again");
        } else {
            engine_.log().error("live: the server refused a batch of " + std::to_string(count) + " events (" +
                                answerText(a) + "); it can never be taken and is dropped");
        }
        queue_.settle(a.status == 200);
        failures_ = 0;
        nextTry_ = 0;
        sendWanted_ = queue_.size() > 0;
        return;
    }
    if (failures_ == 0)
        engine_.log().warning("live: events not sent (" + answerText(a) + "); they are kept and sent again later");
    // The first failure gives 2 s, the second 4 s, the eighth 256 s, and the ninth would give 512
    // s but is held to 300. The caps on the count and the shift keep 1u from being shifted too
    // far.
    failures_ = std::min(failures_ + 1, 30);
    double delay =
        std::min(kFirstRetrySeconds * static_cast<double>(1u << std::min(failures_ - 1, 16)), kLongestRetrySeconds);
    // Jitter spreads the retries of many installs. The cap is applied again, so a 300 s delay ends
    // up between 225 and 300 s.
    delay = std::min(delay * jitter_.range(0.75f, 1.25f), kLongestRetrySeconds);
    // The server's wait can only lengthen the delay, and is applied after the cap, so it is not
    // cut to 300 s here.
    if (a.status == 429)
        if (const auto after = readRetryAfter(a.retryAfter)) delay = std::max(delay, *after);
    nextTry_ = now() + delay;
}

void LiveClient::sendDue() {
    if (sending_ || !sendWanted_ || now() < nextTry_) return;
    if (queue_.size() == 0) {
        sendWanted_ = false;
        return;
    }
    const std::string id = ts::randomId(kBatchIdBytes);
    // While a batch is pending, batch() returns it and ignores the new id, so a retry repeats the
    // old id with the same events.
    if (id.empty() || queue_.batch(id).id.empty()) return;
    const std::string body = queue_.batchBody(installId_, unixNow());
    transport_->send(kEvents, server_ + "/v1/events", &body);
    sending_ = true;
}

double LiveClient::now() const { return engine_.time().unscaledTime(); }

double LiveClient::unixNow() const {
    return std::chrono::duration<double>(engine_.services().clock.now().time_since_epoch()).count();
}

// Follows the conditions of sendDue(), so events that merely sit in the queue without sendWanted_
// do not count as work.
bool LiveClient::idle() const {
    if (!siteKnown_) return siteFailed_;
    if (!on()) return true;
    if (config_ == Config::Waiting || sending_) return false;
    return !(sendWanted_ && queue_.size() > 0 && now() >= nextTry_);
}

ts::Json LiveClient::status() const {
    static const char* const kConfigWords[] = {"waiting", "loaded", "failed"};
    ts::Json j;
    j["on"] = on();
    const bool finding = !siteKnown_ && !siteFailed_;  // live.json on its way
    // The words are indexed by the value of Config, so their order must match the enum's.
    j["config"] = on() ? kConfigWords[static_cast<int>(config_)] : finding ? "waiting" : "off";
    j["version"] = configReply_.version;
    ts::Json cohorts = ts::Json::object();
    for (const auto& [experiment, variant] : configReply_.cohorts) cohorts[experiment] = variant;
    j["cohorts"] = std::move(cohorts);
    j["queued"] = queue_.size();
    j["dropped"] = queue_.dropped();
    j["batchesSent"] = batchesTaken_;
    j["failures"] = failures_;
    return j;
}

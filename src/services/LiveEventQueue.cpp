/*
 * Keeps analytics events in order and mirrors the whole state into one preference text, so that a
 * restart can resume where the last run stopped. A batch is not a separate copy but the first
 * batch_.count events of the list, frozen under an id from batch() until settle() removes them.
 * push() may add or drop events meanwhile, but only behind that prefix. open() must come before
 * the first push() that is to be stored, and it rebuilds the state from the text, keeping whatever
 * still passes the checks.
 */
#include "services/LiveEventQueue.h"

#include <climits>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/DebugLog.h"
#include "platform/PreferenceStore.h"
#include "platform/JsonText.h"

namespace {

using ts::Json;

// Also keeps the erase in push() valid: in a full queue, the index batch_.count always names an
// existing event.
static_assert(LiveEventQueue::kMaxBatchEvents < LiveEventQueue::kMaxEvents, "a full queue drops outside the batch");

constexpr const char* kKinds[] = {"level_start", "level_complete", "level_fail", "custom", "social", "attribution"};

bool knownKind(const std::string& kind) {
    for (const char* k : kKinds)
        if (kind == k) return true;
    return false;
}

// Cut at a character's start, so the text stays UTF-8.
void cutText(std::string& text, std::size_t maxBytes) {
    // With a limit of 1, the two-byte character C3 A9 would be split: byte 1 is a continuation
    // byte, so end steps back to 0 and the text becomes empty.
    if (text.size() <= maxBytes) return;
    std::size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
}

// JSON has no NaN or infinity: such a number would be written as null, and readEvent() would
// reject the event at the next start.
double finiteOr0(double v) { return std::isfinite(v) ? v : 0.0; }

// The stored text needs the session on each event, while a batch body names it once for all of its
// events.
Json eventJson(const QueuedEvent& q, bool withSession) {
    const ts::AnalyticsEvent& e = q.event;
    Json j;
    if (withSession) j["session"] = q.session;
    j["kind"] = e.kind;
    j["name"] = e.name;
    j["level"] = e.level ? Json(*e.level) : Json(nullptr);
    j["data"] = e.data ? Json(*e.data) : Json(nullptr);
    j["time"] = e.time;
    j["at"] = q.at;
    return j;
}

// Invalid UTF-8 is replaced, since the default handler would throw on it.
std::string dumped(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Fills `out` only after every check has passed. The size limits are those push() cuts to, so an
// event cut there is not refused here for its length. A missing level or data counts as null.
bool readEvent(const Json& j, QueuedEvent& out) {
    if (!j.is_object()) return false;
    const auto text = [&j](const char* key, std::size_t maxBytes) {
        auto it = j.find(key);
        return it != j.end() && it->is_string() && it->get_ref<const std::string&>().size() <= maxBytes;
    };
    const auto number = [&j](const char* key) {
        auto it = j.find(key);
        return it != j.end() && it->is_number() && std::isfinite(it->get<double>());
    };
    if (!text("session", 64) || !isLiveId(j["session"].get<std::string>())) return false;
    if (!text("kind", 32) || !knownKind(j["kind"].get<std::string>())) return false;
    if (!text("name", LiveEventQueue::kMaxNameBytes) || !number("time") || !number("at")) return false;
    const Json& level = j.contains("level") ? j["level"] : Json();
    const Json& data = j.contains("data") ? j["data"] : Json();
    if (!level.is_null() &&
        !(level.is_number_integer() && level.get<int64_t>() >= INT_MIN && level.get<int64_t>() <= INT_MAX))
        return false;
    if (!data.is_null() &&
        !(data.is_string() && data.get_ref<const std::string&>().size() <= LiveEventQueue::kMaxDataBytes))
        return false;
    out.session = j["session"].get<std::string>();
    out.event.kind = j["kind"].get<std::string>();
    out.event.name = j["name"].get<std::string>();
    out.event.level = level.is_null() ? std::nullopt : std::optional<int>(level.get<int>());
    out.event.data = data.is_null() ? std::nullopt : std::optional<std::string>(data.get<std::string>());
    out.event.time = j["time"].get<double>();
    out.at = j["at"].get<double>();
    return true;
}

}  // namespace

bool isLiveId(const std::string& id) {
    if (id.empty() || id.size() > 64) return false;
    for (char c : id)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return false;
    return true;
}

void LiveEventQueue::open(ts::PreferenceStore& prefs, ts::DebugLog& log) {
    // Detached while reading, so save() could not write over the stored text. Damaged text is
    // rewritten only at the next change to the queue.
    prefs_ = nullptr;
    if (prefs.typeOf(kPrefKey) == ts::PreferenceStore::Type::String) {
        if (std::string fault = read(prefs.getString(kPrefKey)); !fault.empty())
            log.error("live: the stored event queue " + fault + "; " + std::to_string(events_.size()) +
                      " whole events are kept");
    } else if (prefs.hasKey(kPrefKey)) {
        log.error("live: the stored event queue is not a text; it starts empty");
    }
    prefs_ = &prefs;
}

void LiveEventQueue::push(QueuedEvent e) {
    cutText(e.event.name, kMaxNameBytes);
    if (e.event.data) cutText(*e.event.data, kMaxDataBytes);
    e.event.time = finiteOr0(e.event.time);
    e.at = finiteOr0(e.at);
    if (events_.size() >= kMaxEvents) {
        // The oldest outside the batch on its way, whose id stands for exactly its events
        // (a batch is at most half the queue).
        events_.erase(events_.begin() + static_cast<std::ptrdiff_t>(batch_.count));
        if (dropped_ < INT_MAX) ++dropped_;
    }
    events_.push_back(std::move(e));
    save();
}

// Starts a batch only when none is pending. Sessions A, A, B give a batch of two, because the body
// has room for one session. It is saved before the caller sends it, so after a restart the same
// events go out under the same id.
const LiveBatch& LiveEventQueue::batch(const std::string& newId) {
    if (!batch_.id.empty() || events_.empty()) return batch_;
    std::size_t n = 1;
    while (n < events_.size() && n < kMaxBatchEvents && events_[n].session == events_[0].session) ++n;
    batch_ = {newId, n, dropped_};
    save();
    return batch_;
}

std::string LiveEventQueue::batchBody(const std::string& install, double sentAt) const {
    Json events = Json::array();
    for (std::size_t i = 0; i < batch_.count; ++i) events.push_back(eventJson(events_[i], false));
    Json body;
    body["install"] = install;
    body["session"] = batch_.count > 0 ? events_[0].session : std::string();
    body["batch"] = batch_.id;
    body["sentAt"] = finiteOr0(sentAt);
    body["dropped"] = batch_.dropped;
    body["events"] = std::move(events);
    return dumped(body);
}

// Only the drops this batch reported are subtracted: if it was made at 3 and two more events were
// dropped since, 5 becomes 2. A refused batch leaves the count whole for the next one to report.
void LiveEventQueue::settle(bool taken) {
    if (batch_.id.empty()) return;
    events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(batch_.count));
    if (taken) dropped_ -= batch_.dropped;
    batch_ = {};
    save();
}

std::string LiveEventQueue::text() const {
    Json events = Json::array();
    for (const QueuedEvent& e : events_) events.push_back(eventJson(e, true));
    Json j;
    j["dropped"] = dropped_;
    j["batch"] = batch_.id;
    j["batchCount"] = batch_.count;
    j["batchDropped"] = batch_.dropped;
    j["events"] = std::move(events);
    return dumped(j);
}

// Returns "" for a sound text, else the end of the sentence open() logs. Readable events are kept
// even when others are damaged.
std::string LiveEventQueue::read(const std::string& text) {
    events_.clear();
    batch_ = {};
    dropped_ = 0;
    Json j;
    std::string fault;
    if (!readJsonText(text, j, fault)) return "is " + fault;
    if (!j.is_object() || !j.contains("events") || !j["events"].is_array()) return "has no list of events";
    std::size_t bad = 0, over = 0;
    for (const Json& e : j["events"]) {
        QueuedEvent q;
        if (!readEvent(e, q)) ++bad;
        else if (events_.size() >= kMaxEvents) ++over;
        else events_.push_back(std::move(q));
    }
    // -1 stands for missing, not an integer or out of range, so a real 0 stays distinct from a
    // damaged field.
    const auto count = [&j](const char* key, int64_t max) -> int64_t {
        auto it = j.find(key);
        return it != j.end() && it->is_number_integer() && it->get<int64_t>() >= 0 && it->get<int64_t>() <= max
                   ? it->get<int64_t>()
                   : -1;
    };
    const int64_t dropped = count("dropped", INT_MAX), batchCount = count("batchCount", kMaxBatchEvents),
                  batchDropped = count("batchDropped", INT_MAX);
    // Events past the cap are added as drops, in 64 bits so that the sum cannot overflow before it
    // is limited to INT_MAX.
    dropped_ = static_cast<int>(std::min<int64_t>((dropped < 0 ? 0 : dropped) + static_cast<int64_t>(over), INT_MAX));
    const std::string id = j.contains("batch") && j["batch"].is_string() ? j["batch"].get<std::string>() : "";
    // One unreadable event is enough to give up the batch: the prefix could have shifted, and the
    // old id would then stand for different events. The events themselves stay queued for a new
    // batch.
    bool batchWhole = isLiveId(id) && batchCount > 0 && batchDropped >= 0 && batchDropped <= dropped_ && bad == 0 &&
                      static_cast<std::size_t>(batchCount) <= events_.size();
    for (int64_t i = 1; batchWhole && i < batchCount; ++i) batchWhole = events_[i].session == events_[0].session;
    if (batchWhole) batch_ = {id, static_cast<std::size_t>(batchCount), static_cast<int>(batchDropped)};
    if (bad == 0 && over == 0 && dropped >= 0 && (batchWhole || id.empty())) return {};
    return "was damaged (" + std::to_string(bad) + " unreadable events" +
           (over ? ", " + std::to_string(over) + " past the cap, counted as dropped" : "") +
           (batchWhole || id.empty() ? "" : ", its batch in flight is sent again under a new id") + ")";
}

// Writes the whole queue on each change, and does nothing until open() has set the store.
void LiveEventQueue::save() {
    if (prefs_) prefs_->setString(kPrefKey, text());
}

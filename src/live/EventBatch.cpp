/*
 * Parses a posted body and checks it field by field, stopping at the first fault, whose text names
 * the field. readEventBatch checks the batch's own members, then passes each event to the event
 * helper with a prefix such as "events[3]." that the faults start with. Unknown members are
 * ignored. eventDay stands apart and turns an event's time into a day number.
 */
#include "live/EventBatch.h"

#include <cmath>

#include "live/Names.h"
#include "platform/JsonText.h"

namespace live {

namespace {

using ts::Json;

// Both limits are in bytes, so text beyond ASCII reaches them with fewer characters.
constexpr size_t kMaxName = 128;
constexpr size_t kMaxData = 1024;

bool isKind(const std::string& k) {
    static const char* const kKinds[] = {"level_start", "level_complete", "level_fail",
                                         "custom",      "social",         "attribution"};
    for (const char* known : kKinds)
        if (k == known) return true;
    return false;
}

// A finite number member, or a fault.
bool number(const Json& obj, const char* key, const std::string& where, double& out, std::string& fault) {
    const auto it = obj.find(key);
    if (it == obj.end() || !it->is_number() || !std::isfinite(it->get<double>())) {
        fault = where + key + ": must be a number";
        return false;
    }
    out = it->get<double>();
    return true;
}

// The caller passes the check and the words that describe it; the fault uses those words and never
// the rejected value.
bool text(const Json& obj, const char* key, const std::string& where, std::string& out, std::string& fault,
          bool (*valid)(std::string_view), const char* shape) {
    const auto it = obj.find(key);
    if (it == obj.end() || !it->is_string() || !valid(it->get_ref<const std::string&>())) {
        fault = where + key + ": must be " + shape;
        return false;
    }
    out = it->get<std::string>();
    return true;
}

bool event(const Json& e, const std::string& where, Event& out, std::string& fault) {
    if (!e.is_object()) {
        // The prefix ends in a dot, which is cut here: "events[3]." is reported as "events[3]".
        fault = where.substr(0, where.size() - 1) + ": must be an object";
        return false;
    }
    const auto kind = e.find("kind");
    if (kind == e.end() || !kind->is_string() || !isKind(kind->get<std::string>())) {
        fault = where + "kind: unknown kind";
        return false;
    }
    out.kind = kind->get<std::string>();
    const auto name = e.find("name");
    if (name == e.end() || !name->is_string() || name->get_ref<const std::string&>().size() > kMaxName) {
        fault = where + "name: must be a text of at most 128 bytes";
        return false;
    }
    out.name = name->get<std::string>();
    const auto level = e.find("level");
    if (level != e.end() && !level->is_null()) {
        // An unsigned value above the int64_t range can wrap when read as signed:
        // 18446744073709551615 would read as -1 and pass the range test. The separate unsigned
        // comparison catches it.
        if (!level->is_number_integer() || level->get<int64_t>() < INT32_MIN || level->get<int64_t>() > INT32_MAX ||
            (level->is_number_unsigned() && level->get<uint64_t>() > INT32_MAX)) {
            fault = where + "level: must be a whole number or null";
            return false;
        }
        out.level = level->get<int>();
    }
    const auto data = e.find("data");
    if (data != e.end() && !data->is_null()) {
        if (!data->is_string() || data->get_ref<const std::string&>().size() > kMaxData) {
            fault = where + "data: must be a text of at most 1024 bytes or null";
            return false;
        }
        out.data = data->get<std::string>();
    }
    return number(e, "time", where, out.time, fault) && number(e, "at", where, out.at, fault);
}

}  // namespace

int64_t eventDay(double at, double receivedAt) {
    const bool believable = at >= receivedAt - 30 * 86400.0 && at <= receivedAt + 600.0;
    // 86399 falls on day 0 and 86400 on day 1. An event stamped 601 seconds after its arrival is
    // counted on the arrival's day.
    return static_cast<int64_t>(std::floor((believable ? at : receivedAt) / 86400.0));
}

bool readEventBatch(const std::string& body, EventBatch& out, std::string& fault) {
    Json doc;
    if (!readJsonText(body, doc, fault)) return false;
    if (!doc.is_object()) {
        fault = "the batch must be a JSON object";
        return false;
    }
    // Filled in a local batch, so the caller's is untouched when a later check fails.
    EventBatch b;
    if (!text(doc, "install", "", b.install, fault, isInstallId, "32 lowercase hex digits") ||
        !text(doc, "session", "", b.session, fault, isToken, "1-64 of A-Z a-z 0-9 _ -") ||
        !text(doc, "batch", "", b.batch, fault, isToken, "1-64 of A-Z a-z 0-9 _ -") ||
        !number(doc, "sentAt", "", b.sentAt, fault))
        return false;
    // Optional, staying 0 when absent; unlike an event's level, an explicit null is refused.
    const auto dropped = doc.find("dropped");
    if (dropped != doc.end()) {
        if (!dropped->is_number_integer() || dropped->get<int64_t>() < 0 ||
            (dropped->is_number_unsigned() && dropped->get<uint64_t>() > INT64_MAX)) {
            fault = "dropped: must be a whole number, 0 or more";
            return false;
        }
        b.dropped = dropped->get<int64_t>();
    }
    const auto events = doc.find("events");
    if (events == doc.end() || !events->is_array() || events->empty() || events->size() > kMaxBatchEvents) {
        fault = "events: must be a list of 1 to 500 events";
        return false;
    }
    // Sized once up front, so each event is read straight into its place and keeps the order in
    // which it was sent.
    b.events.resize(events->size());
    for (size_t i = 0; i < events->size(); ++i)
        if (!event((*events)[i], "events[" + std::to_string(i) + "].", b.events[i], fault)) return false;
    out = std::move(b);
    return true;
}

}  // namespace live

/*
 * Stores event batches in a ClickHouse table over HTTP and answers summary queries from it.
 * Callers of put queue their batch and block, while one background thread takes the queue in
 * groups, asks which batches the table already holds and inserts the rest in a single request. The
 * queue, the stop flag and each waiting entry's done flag are guarded by one mutex with one
 * condition variable. The summary queries bypass the queue and run on the caller's thread.
 */
#include "live/ClickHouseStore.h"

#include <httplib.h>

#include <algorithm>
#include <set>

#include "platform/Json.h"
#include "platform/WholeNumber.h"

namespace live {

namespace {

using ts::Json;

// Rows with the same install, batch and seq are one event. ReplacingMergeTree drops the repeats
// only when it merges parts, at a time of its own choosing, so the reading queries say FINAL to
// collapse them at once.
constexpr const char* kTable =
    "CREATE TABLE IF NOT EXISTS events ("
    " install String, batch String, seq UInt32, session String, kind String, name String,"
    " level Nullable(Int32), data Nullable(String), time Float64, at Float64, received_at Float64, day Int64,"
    " sent_at Float64, dropped Int64"  // the batch's own fields, on its first row only
    ") ENGINE = ReplacingMergeTree() ORDER BY (install, batch, seq)";

// A text as a ClickHouse string literal.
std::string literal(const std::string& s) {
    // Backslashes and single quotes get a backslash in front, so it's becomes 'it\'s' and the text
    // cannot end the literal early.
    std::string out = "'";
    for (char c : s) {
        if (c == '\\' || c == '\'') out += '\\';
        out += c;
    }
    return out + "'";
}

// 64-bit numbers may come quoted, whatever the setting.
int64_t number(const Json& v) {
    if (v.is_number()) return v.get<int64_t>();
    if (v.is_string()) return ts::parseWholeNumber(v.get<std::string>()).value_or(0);
    // Null, a missing field or another type counts as 0.
    return 0;
}

}  // namespace

std::unique_ptr<ClickHouseStore> ClickHouseStore::open(const std::string& url, std::string& error) {
    const std::string scheme = "http://";
    const size_t slash = url.find('/', scheme.size());
    const size_t colon = url.find(':', scheme.size());
    // Both searches start after the scheme, whose own colon and slashes would match first. A colon
    // beyond the slash belongs to the path and is no port separator.
    if (url.rfind(scheme, 0) != 0 || slash == std::string::npos || colon == std::string::npos || colon > slash) {
        error = "the ClickHouse URL must be http://HOST:PORT/DATABASE";
        return nullptr;
    }
    const std::string host = url.substr(scheme.size(), colon - scheme.size());
    const auto port = ts::parseWholeNumber(url.substr(colon + 1, slash - colon - 1));
    const std::string database = url.substr(slash + 1);
    // The database name goes into CREATE DATABASE unquoted, hence the narrow character set. The
    // port check also keeps the later cast to int in range.
    if (host.empty() || !port || *port < 1 || *port > 65535 || database.empty() ||
        database.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") !=
            std::string::npos) {
        error = "the ClickHouse URL must be http://HOST:PORT/DATABASE (a database name of A-Z a-z 0-9 _)";
        return nullptr;
    }
    std::unique_ptr<ClickHouseStore> store(new ClickHouseStore(host, static_cast<int>(*port), database));
    std::string reply;
    // Each request names its database, and the new one may not exist yet, so a second store on
    // "default" creates it. The table comes after, through the real store; the || keeps that order
    // and stops at the first failure.
    ClickHouseStore server(host, static_cast<int>(*port), "default");
    if (!server.run("CREATE DATABASE IF NOT EXISTS " + database, "", reply, error) ||
        !store->run(kTable, "", reply, error))
        return nullptr;
    return store;
}

// Returns false with `error` set when the request fails or the status is not 200; `reply` is
// written only on success.
bool ClickHouseStore::run(const std::string& query, const std::string& body, std::string& reply,
                          std::string& error) const {
    // A client per call: httplib's client sends one request at a time, and the server's
    // threads each need their own.
    httplib::Client client(host_, port_);
    client.set_connection_timeout(2);
    client.set_tcp_nodelay(true);
    client.set_read_timeout(15);
    client.set_write_timeout(15);
    httplib::Params params{{"database", database_}, {"output_format_json_quote_64bit_integers", "0"}};
    // A read goes in the body; an insert names itself in the URL and sends its rows.
    if (!body.empty()) params.emplace("query", query);
    const std::string target = "/?" + httplib::detail::params_to_query_str(params);
    httplib::Result r = client.Post(target.c_str(), body.empty() ? query : body, "text/plain");
    if (!r) {
        error = "clickhouse " + host_ + ":" + std::to_string(port_) + ": " + httplib::to_string(r.error());
        return false;
    }
    if (r->status != 200) {
        error = "clickhouse answered " + std::to_string(r->status) + ": " + r->body.substr(0, 300);
        return false;
    }
    reply = std::move(r->body);
    return true;
}

// Asks for one JSON object per line and hands them to `each` as they are parsed, so rows ahead of
// a bad line have already been delivered when this returns false.
template <class F>
bool ClickHouseStore::rows(const std::string& query, std::string& error, F each) const {
    std::string reply;
    if (!run(query + " FORMAT JSONEachRow", "", reply, error)) return false;
    for (size_t at = 0; at < reply.size();) {
        // A last line without a newline makes find return npos; the min turns that into the end of
        // the reply.
        const size_t end = std::min(reply.find('\n', at), reply.size());
        if (end > at) {
            // With exceptions off, bad JSON parses to a discarded value, which the object test
            // below catches.
            const Json row = Json::parse(reply.substr(at, end - at), nullptr, false);
            if (!row.is_object()) {
                error = "clickhouse: a reply row that is not JSON";
                return false;
            }
            each(row);
        }
        at = end + 1;
    }
    return true;
}

// One waiting put call. It lives on that caller's stack and refers to the caller's batch and days,
// which stay valid because put does not return before `done` is set.
struct ClickHouseStore::Pending {
    const EventBatch& batch;
    const std::vector<int64_t>& days;
    double receivedAt;
    PutResult result;
    bool done = false;
};

ClickHouseStore::~ClickHouseStore() {
    {
        // Set under the lock, so the flusher cannot test the flag, miss the notification and then
        // sleep for good.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    arrived_.notify_all();
    // The flusher leaves only once the queue is empty, so batches already queued are still flushed
    // before the join returns.
    if (flusher_.joinable()) flusher_.join();
}

PutResult ClickHouseStore::put(const EventBatch& b, const std::vector<int64_t>& days, double receivedAt) {
    Pending p{b, days, receivedAt, {}};
    std::unique_lock<std::mutex> lock(mutex_);
    // The thread starts with the first put, under the lock so that two callers cannot both start
    // it. A store that never puts has no thread to join.
    if (!flusher_.joinable()) flusher_ = std::thread([this] { flushLoop(); });
    queue_.push_back(&p);
    // Waiting callers and the flusher share this condition variable; waking just one could pick
    // another caller and leave the flusher asleep.
    arrived_.notify_all();
    arrived_.wait(lock, [&] { return p.done; });
    return p.result;
}

void ClickHouseStore::flushLoop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        arrived_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        // Waking with an empty queue means the store is stopping.
        if (queue_.empty()) return;
        // At most 256 batches of 500 events: well inside one of ClickHouse's insert blocks, so
        // the insert stays whole.
        const size_t take = std::min<size_t>(queue_.size(), 256);
        // With 300 waiting, the first 256 go now and the other 44 on the next pass.
        std::vector<Pending*> group(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(take));
        queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(take));
        // The requests run unlocked, so new callers can queue meanwhile and form the next group.
        lock.unlock();
        flush(group);
        lock.lock();
        // Results were written during the flush; setting `done` under the lock is what publishes
        // them to the waiting callers.
        for (Pending* p : group) p->done = true;
        arrived_.notify_all();
    }
}

void ClickHouseStore::flush(const std::vector<Pending*>& group) {
    // Which of them are in already: one query for the whole group (the install list lets the
    // primary key find their rows).
    std::string keys, installs;
    for (const Pending* p : group) {
        // Builds a list of pairs such as ('a', '1'), ('a', '2') for the tuple IN below.
        keys += (keys.empty() ? "(" : ", (") + literal(p->batch.install) + ", " + literal(p->batch.batch) + ")";
        installs += (installs.empty() ? "" : ", ") + literal(p->batch.install);
    }
    std::set<std::pair<std::string, std::string>> seen;
    std::string error;
    if (!rows("SELECT install, batch FROM events WHERE install IN (" + installs + ") AND (install, batch) IN (" + keys +
                  ") GROUP BY install, batch",
              error, [&](const Json& row) { seen.emplace(row.value("install", ""), row.value("batch", "")); })) {
        // Without this answer new batches cannot be told from stored ones, so the whole group is
        // refused and nothing is inserted.
        for (Pending* p : group) p->result = {Stored::Unavailable, 0, error};
        return;
    }
    std::string body;
    std::vector<Pending*> fresh;
    for (Pending* p : group) {
        const EventBatch& b = p->batch;
        // A batch sent twice into one group is a duplicate too.
        if (!seen.emplace(b.install, b.batch).second) {
            p->result = {Stored::Duplicate, 0, ""};
            continue;
        }
        fresh.push_back(p);
        for (size_t i = 0; i < b.events.size(); ++i) {
            const Event& e = b.events[i];
            // Needs a day for every event. The batch's own fields go on row 0 alone so that sums
            // count them once: three events with 5 dropped store 5, 0, 0.
            Json row = {{"install", b.install},
                        {"batch", b.batch},
                        {"seq", i},
                        {"session", b.session},
                        {"kind", e.kind},
                        {"name", e.name},
                        {"level", nullptr},
                        {"data", nullptr},
                        {"time", e.time},
                        {"at", e.at},
                        {"received_at", p->receivedAt},
                        {"day", p->days[i]},
                        {"sent_at", i == 0 ? b.sentAt : 0.0},
                        {"dropped", i == 0 ? b.dropped : 0}};
            if (e.level) row["level"] = *e.level;
            if (e.data) row["data"] = *e.data;
            // Invalid UTF-8 is replaced; the default handler would throw on this thread.
            body += row.dump(-1, ' ', false, Json::error_handler_t::replace);
            body += '\n';
        }
    }
    if (fresh.empty()) return;
    std::string reply;
    // One insert carries all the fresh batches, so they share its outcome.
    const bool stored = run("INSERT INTO events FORMAT JSONEachRow", body, reply, error);
    for (Pending* p : fresh)
        p->result =
            stored ? PutResult{Stored::New, p->batch.events.size(), ""} : PutResult{Stored::Unavailable, 0, error};
}

bool ClickHouseStore::activity(std::vector<ActivityRow>& out, std::string& error) {
    out.clear();
    // One row per install and day, with the highest level started that day, or 0 when none was.
    return rows(
        "SELECT install, day, max(if(kind = 'level_start', ifNull(level, 0), 0)) AS top FROM events FINAL "
        "GROUP BY install, day ORDER BY install, day",
        error, [&](const Json& row) {
            out.push_back(
                {row.value("install", ""), number(row.value("day", Json())), number(row.value("top", Json()))});
        });
}

bool ClickHouseStore::counts(std::vector<CountRow>& out, std::string& error) {
    out.clear();
    return rows(
        "SELECT kind, name, level, count() AS n FROM events FINAL GROUP BY kind, name, level", error,
        [&](const Json& row) {
            CountRow c{row.value("kind", ""), row.value("name", ""), std::nullopt, number(row.value("n", Json()))};
            // A null level stays empty, which keeps events without a level apart from those of
            // level 0.
            if (row.contains("level") && !row["level"].is_null()) c.level = static_cast<int>(number(row["level"]));
            out.push_back(std::move(c));
        });
}

bool ClickHouseStore::totals(Totals& out, std::string& error) {
    out = {};
    // Batches and sessions are counted as pairs with their install, so the same batch name from
    // two installs counts twice.
    return rows(
        "SELECT uniqExact(install, batch) AS batches, count() AS events, sum(dropped) AS dropped, "
        "uniqExact(install, session) AS sessions FROM events FINAL",
        error, [&](const Json& row) {
            out = {number(row.value("batches", Json())), number(row.value("events", Json())),
                   number(row.value("dropped", Json())), number(row.value("sessions", Json()))};
        });
}

}  // namespace live

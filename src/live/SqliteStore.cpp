/*
 * Stores event batches in SQLite and answers the grouped reads from the same tables. open sets up
 * the file and its tables before an object exists; after that put and the reads each hold mutex_
 * for their whole run, since the connection is opened without SQLite's own locking. put claims a
 * batch by its primary key before writing its events, so a batch sent twice is counted once. The
 * reads do their grouping in SQL and pass each row on through query.
 */
#include "live/SqliteStore.h"

#include <sqlite3.h>

namespace live {

namespace {

// Runs at every open, and IF NOT EXISTS leaves present tables as they are, so editing a column
// here does not change an existing file. The key (install, batch) is what makes a repeated batch
// detectable. With WAL, synchronous NORMAL may lose the last commits on a power cut but does not
// corrupt the file.
constexpr const char* kSchema = R"sql(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;
CREATE TABLE IF NOT EXISTS batches (
  install TEXT NOT NULL, batch TEXT NOT NULL, session TEXT NOT NULL,
  sent_at REAL NOT NULL, received_at REAL NOT NULL, events INTEGER NOT NULL, dropped INTEGER NOT NULL,
  PRIMARY KEY (install, batch)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS events (
  install TEXT NOT NULL, batch TEXT NOT NULL, seq INTEGER NOT NULL, session TEXT NOT NULL,
  kind TEXT NOT NULL, name TEXT NOT NULL, level INTEGER, data TEXT,
  time REAL NOT NULL, at REAL NOT NULL, received_at REAL NOT NULL, day INTEGER NOT NULL,
  PRIMARY KEY (install, batch, seq)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS events_by_day ON events (install, day);
)sql";

// A prepared statement, finalised when it goes.
class Statement {
public:
    // A failed prepare leaves s_ null, so callers test the statement before they bind or step.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s_, nullptr); }
    ~Statement() { sqlite3_finalize(s_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return s_ != nullptr; }
    sqlite3_stmt* get() const { return s_; }
    // Parameters count from 1, columns from 0. SQLITE_TRANSIENT makes SQLite take its own copy, so
    // v need not outlive the call.
    void text(int i, const std::string& v) {
        sqlite3_bind_text(s_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    }
    void integer(int i, int64_t v) { sqlite3_bind_int64(s_, i, v); }
    void real(int i, double v) { sqlite3_bind_double(s_, i, v); }
    void null(int i) { sqlite3_bind_null(s_, i); }
    int step() { return sqlite3_step(s_); }
    std::string column(int i) const {
        // The text is fetched before its byte count, because fetching may convert the value and
        // change its length. NULL comes back as an empty string; use columnNull where the
        // difference matters.
        const auto* t = sqlite3_column_text(s_, i);
        return t ? std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(s_, i))) : "";
    }
    int64_t columnInt(int i) const { return sqlite3_column_int64(s_, i); }
    bool columnNull(int i) const { return sqlite3_column_type(s_, i) == SQLITE_NULL; }

private:
    sqlite3_stmt* s_ = nullptr;
};

// The message belongs to the connection's latest call, so read it before making another.
std::string lastError(sqlite3* db) { return std::string("sqlite: ") + sqlite3_errmsg(db); }

bool exec(sqlite3* db, const char* sql, std::string& error) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    error = lastError(db);
    return false;
}

// Runs a read; `row` takes each row. False with `error` on a failure.
template <class F>
bool query(sqlite3* db, const char* sql, std::string& error, F row) {
    Statement s(db, sql);
    if (!s) {
        error = lastError(db);
        return false;
    }
    int rc;
    while ((rc = s.step()) == SQLITE_ROW) row(s);
    // Any other code is a failure, even after some rows. Those already handed to row stay with the
    // caller, so the result has to be checked before they are used.
    if (rc == SQLITE_DONE) return true;
    error = lastError(db);
    return false;
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::open(const std::string& path, std::string& error) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        error = lastError(db);
        // A failed open usually still yields a handle, which holds the message and must be closed.
        sqlite3_close(db);
        return nullptr;
    }
    // Waits up to five seconds for another connection's lock instead of failing at once. Set
    // before the schema runs, so that waits as well.
    sqlite3_busy_timeout(db, 5000);
    if (!exec(db, kSchema, error)) {
        sqlite3_close(db);
        return nullptr;
    }
    return std::unique_ptr<SqliteStore>(new SqliteStore(db, path));
}

SqliteStore::~SqliteStore() { sqlite3_close(db_); }

// days[i] is the day of b.events[i], so days must have at least as many entries as there are
// events.
PutResult SqliteStore::put(const EventBatch& b, const std::vector<int64_t>& days, double receivedAt) {
    std::lock_guard<std::mutex> lock(mutex_);
    PutResult r;
    // IMMEDIATE takes the write lock now, so a wait for another writer happens here and not
    // halfway through the batch. If this fails no transaction is open, hence the plain return
    // without a rollback.
    if (!exec(db_, "BEGIN IMMEDIATE", r.error)) return r;
    auto fail = [&] {
        // Taken before the ROLLBACK, which would replace the message.
        r.error = lastError(db_);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        r.outcome = Stored::Unavailable;
        return r;
    };
    Statement batch(db_,
                    "INSERT OR IGNORE INTO batches (install, batch, session, sent_at, received_at, events, dropped) "
                    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    if (!batch) return fail();
    batch.text(1, b.install);
    batch.text(2, b.batch);
    batch.text(3, b.session);
    batch.real(4, b.sentAt);
    batch.real(5, receivedAt);
    batch.integer(6, static_cast<int64_t>(b.events.size()));
    batch.integer(7, b.dropped);
    if (batch.step() != SQLITE_DONE) return fail();
    // OR IGNORE also ends in SQLITE_DONE when the key is already there; only the change count of 0
    // shows it. Nothing was written, so the rollback merely closes the transaction.
    if (sqlite3_changes(db_) == 0) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        r.outcome = Stored::Duplicate;
        return r;
    }
    Statement event(
        db_,
        "INSERT INTO events (install, batch, seq, session, kind, name, level, data, time, at, received_at, day) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)");
    if (!event) return fail();
    for (size_t i = 0; i < b.events.size(); ++i) {
        const Event& e = b.events[i];
        // A reset keeps the old bindings. That is why level and data are bound to null explicitly
        // below: otherwise an event without them would inherit the values of the one before.
        sqlite3_reset(event.get());
        event.text(1, b.install);
        event.text(2, b.batch);
        // The position in the batch completes the primary key and keeps the events' order.
        event.integer(3, static_cast<int64_t>(i));
        event.text(4, b.session);
        event.text(5, e.kind);
        event.text(6, e.name);
        if (e.level) event.integer(7, *e.level);
        else event.null(7);
        if (e.data) event.text(8, *e.data);
        else event.null(8);
        event.real(9, e.time);
        event.real(10, e.at);
        event.real(11, receivedAt);
        event.integer(12, days[i]);
        if (event.step() != SQLITE_DONE) return fail();
    }
    // A failed commit goes through fail too, so the shared connection is not left inside a
    // transaction that would block the next BEGIN.
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
    r.outcome = Stored::New;
    r.stored = b.events.size();
    return r;
}

// Gives one row per install and day with the highest level started. A day with starts at 3 and 5
// and a completion at 9 gives 5, and a day without starts gives 0.
bool SqliteStore::activity(std::vector<ActivityRow>& out, std::string& error) {
    std::lock_guard<std::mutex> lock(mutex_);
    out.clear();
    return query(db_,
                 "SELECT install, day, MAX(CASE WHEN kind = 'level_start' AND level IS NOT NULL THEN level ELSE 0 END) "
                 "FROM events GROUP BY install, day ORDER BY install, day",
                 error, [&](const Statement& s) {
                     out.push_back({s.column(0), s.columnInt(1), s.columnInt(2)});
                 });
}

bool SqliteStore::counts(std::vector<CountRow>& out, std::string& error) {
    std::lock_guard<std::mutex> lock(mutex_);
    out.clear();
    return query(db_,
                 "SELECT kind, name, level, COUNT(*) FROM events GROUP BY kind, name, level ORDER BY kind, name, level",
                 error, [&](const Statement& s) {
                     CountRow row{s.column(0), s.column(1), std::nullopt, s.columnInt(3)};
                     // Events without a level form a group of their own, and the null check keeps
                     // them apart from level 0.
                     if (!s.columnNull(2)) row.level = static_cast<int>(s.columnInt(2));
                     out.push_back(std::move(row));
                 });
}

// An aggregate without GROUP BY returns one row even from an empty table, where SUM is NULL and
// COALESCE makes it 0. Sessions are counted per install, so the same session text from two
// installs counts twice.
bool SqliteStore::totals(Totals& out, std::string& error) {
    std::lock_guard<std::mutex> lock(mutex_);
    out = {};
    return query(db_,
                 "SELECT COUNT(*), COALESCE(SUM(events), 0), COALESCE(SUM(dropped), 0), "
                 "(SELECT COUNT(*) FROM (SELECT DISTINCT install, session FROM batches)) FROM batches",
                 error, [&](const Statement& s) {
                     // The values are assigned by position, so the order of the selected columns
                     // has to follow the order of the fields in Totals.
                     out = {s.columnInt(0), s.columnInt(1), s.columnInt(2), s.columnInt(3)};
                 });
}

}  // namespace live

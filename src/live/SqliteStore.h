#pragma once
// The embedded store: one SQLite file in the data folder, in WAL mode. A batch and its events
// go in one transaction, so a kill leaves a batch either whole or absent.
#include <memory>
#include <mutex>

#include "live/EventStore.h"

struct sqlite3;

namespace live {

class SqliteStore : public EventStore {
public:
    // Null with `error` set when the file cannot be opened or made.
    static std::unique_ptr<SqliteStore> open(const std::string& path, std::string& error);
    ~SqliteStore() override;

    PutResult put(const EventBatch& batch, const std::vector<int64_t>& days, double receivedAt) override;
    bool activity(std::vector<ActivityRow>& out, std::string& error) override;
    bool counts(std::vector<CountRow>& out, std::string& error) override;
    bool totals(Totals& out, std::string& error) override;
    std::string describe() const override { return "sqlite " + path_; }

private:
    SqliteStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}
    std::mutex mutex_;  // one connection: SQLite writes one transaction at a time anyway
    sqlite3* db_;
    std::string path_;
};

}  // namespace live

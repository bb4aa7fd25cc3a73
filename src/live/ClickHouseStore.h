#pragma once
// The store at scale: ClickHouse over its HTTP interface, so any number of server processes
// share one database (or a cluster behind a Distributed table, docs/live.md). The batches
// that arrive while an insert runs go together in the next one (ClickHouse likes few large
// inserts), one JSONEachRow insert it takes whole or not at all, and each is answered only
// once that insert is done. Rows are keyed by (install, batch, seq) in a ReplacingMergeTree
// read FINAL, so a batch two servers took at the same moment still counts once.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "live/EventStore.h"

namespace live {

class ClickHouseStore : public EventStore {
public:
    // `url`: http://HOST:PORT/DATABASE. Null with `error` when the server cannot be reached or
    // the table cannot be made.
    static std::unique_ptr<ClickHouseStore> open(const std::string& url, std::string& error);
    ~ClickHouseStore() override;

    PutResult put(const EventBatch& batch, const std::vector<int64_t>& days, double receivedAt) override;
    bool activity(std::vector<ActivityRow>& out, std::string& error) override;
    bool counts(std::vector<CountRow>& out, std::string& error) override;
    bool totals(Totals& out, std::string& error) override;
    std::string describe() const override {
        return "clickhouse " + host_ + ":" + std::to_string(port_) + "/" + database_;
    }

    // Runs one statement (`body` after it for an insert); false with `error`, else the reply.
    bool run(const std::string& query, const std::string& body, std::string& reply, std::string& error) const;

private:
    struct Pending;
    ClickHouseStore(std::string host, int port, std::string database)
        : host_(std::move(host)), port_(port), database_(std::move(database)) {}
    template <class F>
    bool rows(const std::string& query, std::string& error, F each) const;
    void flushLoop();
    void flush(const std::vector<Pending*>& group);

    std::string host_;
    int port_;
    std::string database_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<Pending*> queue_;
    bool stopping_ = false;
    std::thread flusher_;
};

}  // namespace live

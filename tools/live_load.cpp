// tallstack-live-load: simulated installs playing the game's event sequences against a
// tallstack-live on 127.0.0.1, batching and retrying as the game's clients do. Reports the
// events a second, the answer times and (with the read token) that every event sent is stored
// once. Bounded: a fixed number of installs and a time limit; loopback only.
//
// Usage: tallstack-live-load --port N --installs N [--clients N] [--seed N] [--days N]
//          [--clock-start UNIX] [--token-file SETTINGS] [--server-pid PID] [--time-limit SECONDS]
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "live/LiveSettings.h"
#include "platform/Json.h"
#include "platform/WholeNumber.h"

namespace {

using ts::Json;
using Clock = std::chrono::steady_clock;

// Every numeric field here is filled from a whole number that is not negative, so a fractional
// time limit cannot be given. `clockStart` is in Unix seconds, and `days` stays at 1 or more
// because parse raises a 0.
struct Options {
    int port = 0;
    int installs = 100;
    int clients = 8;
    uint64_t seed = 1;
    int days = 8;
    double clockStart = 0;  // 0: now less `days`
    std::string settings;
    int serverPid = 0;
    double timeLimit = 120;
};

// One install's whole life, made up front from its own seed: the batches it will send, each
// sent at the end of a level as the game does.
struct Install {
    std::string id;
    std::vector<Json> batches;
    size_t events = 0;
};

// Draws come straight from the engine by remainder, not through the standard distributions, whose
// results may differ between libraries. `below(n)` gives 0 to n - 1 and needs n above 0;
// `chance(0)` is never true and `chance(100)` always is.
struct Rng {
    std::mt19937_64 engine;
    uint64_t below(uint64_t n) { return engine() % n; }
    bool chance(int percent) { return below(100) < static_cast<uint64_t>(percent); }
};

// Passing `nullptr` for `level` or `data` makes a JSON null, so the key is still present in the
// event.
Json event(const char* kind, const std::string& name, Json level, Json data, double time, double at) {
    return {{"kind", kind}, {"name", name}, {"level", std::move(level)}, {"data", std::move(data)},
            {"time", time}, {"at", at}};
}

// The order the game sends them in: the first tap, what happens on the track, the finish, the
// level-complete panel's choices.
void playLevel(Rng& rng, int level, double& time, double at, std::vector<Json>& out) {
    if (level == 10 || level == 20)
        out.push_back(event("attribution", level == 10 ? "k3v9qa" : "p2m7xd", nullptr, nullptr, time, at));
    out.push_back(event("level_start", "", level, nullptr, time, at));
    time += 20 + static_cast<double>(rng.below(30));
    if (rng.chance(30)) out.push_back(event("custom", "Atm_Pushed_Down", level, nullptr, time, at));
    // The chance to win falls by 3 points a level down to a floor of 40: level 1 has 87 %, level
    // 16 has 42 %, and from level 17 on it is 40 %. The floor also keeps the recursion below
    // short, at 2.5 tries on average at worst.
    const bool won = rng.chance(std::max(40, 90 - level * 3));
    if (won) {
        out.push_back(event("custom", "atm_collected", level, std::to_string(rng.below(40)), time, at));
        out.push_back(event("level_complete", "", level, nullptr, time, at));
        if (rng.chance(35)) {
            out.push_back(event("custom", "rw_ad_impression", level, nullptr, time, at));
            out.push_back(event("custom", "rw_Claimx3_Tapped", level, nullptr, time, at));
        }
        if (level >= 2)
            out.push_back(event("custom", rng.chance(80) ? "interReady" : "interNotReady", level, nullptr, time, at));
    } else {
        out.push_back(event("level_fail", "", level, nullptr, time, at));
        out.push_back(event("custom", "ReplayButton", level, nullptr, time, at));
    }
    if (rng.chance(15)) {
        static const char* const kReasons[] = {"rw_Income_Tapped", "rw_Stack_Tapped", "rw_Factory_Building"};
        out.push_back(event("custom", "rw_ad_impression", level, nullptr, time, at));
        // The bound 3 must match the number of entries in `kReasons`.
        out.push_back(event("custom", kReasons[rng.below(3)], level, nullptr, time, at));
    }
    if (rng.chance(10)) {
        out.push_back(event("custom", "shop_open_button", level, nullptr, time, at));
        out.push_back(event("custom", "shop_close_button", level, nullptr, time, at));
    }
    // A lost level calls itself until one try is won, so the caller can move on to the next level
    // without checking the result.
    if (!won) playLevel(rng, level, time, at, out);  // the replay
}

Install makeInstall(const Options& o, int index) {
    // Each install has its own engine, so its life does not depend on how many others are made.
    // Seed 1 with index 5 starts from 1000008; seeds next to each other share no start value until
    // the index reaches 1000003.
    Rng rng{std::mt19937_64(o.seed * 1000003 + static_cast<uint64_t>(index))};
    Install in;
    // Two 64-bit numbers at 16 hex digits each, plus the closing zero.
    char id[33];
    std::snprintf(id, sizeof id, "%016" PRIx64 "%016" PRIx64, rng.engine(), rng.engine());
    in.id = id;
    // With 8 days the first day is 0 to 6, so such an install has at least one later day to come
    // back on. The `max` keeps the bound above 0 when `days` is 1.
    const int firstDay = static_cast<int>(rng.below(static_cast<uint64_t>(std::max(1, o.days - 1))));
    int level = 1, session = 0;
    for (int day = firstDay; day < o.days; ++day) {
        // Everyone plays the first day; fewer come back each day after.
        if (day > firstDay && !rng.chance(day == firstDay + 1 ? 45 : 25)) continue;
        for (int s = 0, sessions = 1 + static_cast<int>(rng.below(2)); s < sessions; ++s) {
            const std::string sessionId = "s" + std::to_string(++session);
            // A session starts on a whole hour from 1 to 20 of its day, counted from `clockStart`.
            const double at = o.clockStart + day * 86400.0 + 3600.0 * (1 + static_cast<double>(rng.below(20)));
            double time = 0;
            for (int l = 0, levels = 1 + static_cast<int>(rng.below(4)); l < levels; ++l) {
                std::vector<Json> events;
                playLevel(rng, level, time, at + time, events);
                // The level carries on across sessions and days; only `time` starts again at 0
                // with each session.
                ++level;
                // Counted before the events are moved into the batch below, which leaves the
                // vector without them. Batch names count from b1 over the install's whole life,
                // not per session, so no two batches of an install share one.
                in.events += events.size();
                in.batches.push_back({{"install", in.id},
                                      {"session", sessionId},
                                      {"batch", "b" + std::to_string(in.batches.size() + 1)},
                                      {"sentAt", at + time},
                                      {"dropped", 0},
                                      {"events", std::move(events)}});
            }
        }
    }
    return in;
}

// User plus system time of the process so far, read from Linux's /proc. Gives -1 when no pid was
// set or the line cannot be read, which main takes as no figure to print.
double cpuSeconds(int pid) {
    if (pid <= 0) return -1;
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The process name stands in brackets and may itself hold spaces or brackets, so the split
    // starts after the last closing one.
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::vector<std::string> fields;
    // Skips the bracket and the space, so `fields[0]` is the line's field 3 and field 14 lands at
    // index 11. The times are in clock ticks: 250 and 50 at 100 ticks a second make 3 s.
    size_t at = close + 2;
    while (at < text.size()) {
        const size_t end = std::min(text.find(' ', at), text.size());
        fields.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    if (fields.size() < 13) return -1;  // utime and stime are fields 14 and 15 of the line
    return (std::stod(fields[11]) + std::stod(fields[12])) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Shared by all client threads. `mutex` guards `answers` alone, the counters being atomic; main
// reads everything after the joins and so takes no lock.
struct Tally {
    std::mutex mutex;
    std::vector<double> answers;  // milliseconds of the 200s
    std::atomic<int64_t> accepted{0}, duplicates{0}, retries{0}, refused{0}, unavailable{0}, limited{0}, unreachable{0};
};

// Sends one batch until the server takes it (or the time is up): as the game's queue, which
// keeps a batch through 429, 503 and a dead server, and drops it only on 400 or 413.
bool send(httplib::Client& client, const Json& batch, Tally& tally, Clock::time_point deadline, Rng& rng) {
    // Written out once, so every retry carries the same bytes and the same batch name. A batch
    // that was stored but whose answer got lost can then be answered as a duplicate.
    const std::string body = batch.dump();
    // Doubles after each failed try up to 1 s: 0.05, 0.1, 0.2, 0.4, 0.8, 1. The wait is a random
    // half to whole of it, 25 to 50 ms the first time, so the clients do not all come back at
    // once.
    double backoff = 0.05;
    while (Clock::now() < deadline) {
        // Taken anew for each try, so an answer time leaves out earlier tries and the waits
        // between them.
        const auto start = Clock::now();
        auto r = client.Post("/v1/events", body, "application/json");
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (r && r->status == 200) {
            const Json reply = Json::parse(r->body, nullptr, false);
            (reply.value("duplicate", false) ? tally.duplicates : tally.accepted) += 1;
            std::lock_guard<std::mutex> lock(tally.mutex);
            tally.answers.push_back(ms);
            return true;
        }
        if (r && (r->status == 400 || r->status == 413)) {
            // The atomic increment hands each refusal its own number, so three at most are printed
            // over all threads.
            if (++tally.refused <= 3)
                std::fprintf(stderr, "live-load: a batch refused (%d): %.200s\n", r->status, r->body.c_str());
            return true;
        }
        // Any other status is retried too, but shows up only in `retries`.
        if (!r) ++tally.unreachable;
        else if (r->status == 503) ++tally.unavailable;
        else if (r->status == 429) ++tally.limited;
        ++tally.retries;
        // Shorter than the game's 2 s to 5 min: the load is bounded in time.
        std::this_thread::sleep_for(std::chrono::duration<double>(backoff * (0.5 + 0.5 * rng.below(1000) / 1000.0)));
        backoff = std::min(backoff * 2, 1.0);
    }
    return false;
}

double percentile(std::vector<double>& v, double p) {
    if (v.empty()) return 0;
    const size_t at = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())));
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(at), v.end());
    return v[at];
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Every option takes a value, so a name standing last fails the parse.
        if (i + 1 >= argc) return false;
        const std::string v = argv[++i];
        const auto n = ts::parseWholeNumber(v);
        // Tested before the number check because its value is a path; all the options after it
        // need a whole number.
        if (a == "--settings") o.settings = v;
        else if (!n || *n < 0) return false;
        else if (a == "--port") o.port = static_cast<int>(*n);
        else if (a == "--installs") o.installs = static_cast<int>(*n);
        else if (a == "--clients") o.clients = std::max<int>(1, static_cast<int>(*n));
        else if (a == "--seed") o.seed = static_cast<uint64_t>(*n);
        else if (a == "--days") o.days = std::max<int>(1, static_cast<int>(*n));
        else if (a == "--clock-start") o.clockStart = static_cast<double>(*n);
        else if (a == "--server-pid") o.serverPid = static_cast<int>(*n);
        else if (a == "--time-limit") o.timeLimit = static_cast<double>(*n);
        else return false;
    }
    return o.port > 0 && o.installs > 0;
}

}  // namespace

// Exit codes: 0 when all was sent and, if checked, the stored counts agree; 1 when time ran out or
// they differ; 2 for bad arguments or unreadable settings.
int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: tallstack-live-load --port N --installs N [--clients N] [--seed N] [--days N]\n"
                     "         [--clock-start UNIX] [--settings FILE] [--server-pid PID] [--time-limit SECONDS]\n");
        return 2;
    }
    // A midnight in UTC, chosen so that the last simulated day is today. At day 20000.5 with 8
    // days, 19993.5 is floored to 19993, and day index 7 is then 20000.
    if (o.clockStart == 0)
        o.clockStart = std::floor(static_cast<double>(std::time(nullptr)) / 86400.0 - o.days + 1) * 86400.0;
    // All installs are made before the clock starts, so making them costs nothing in the measured
    // rate. The threads then only read them.
    std::vector<Install> installs;
    size_t events = 0, batches = 0;
    for (int i = 0; i < o.installs; ++i) {
        installs.push_back(makeInstall(o, i));
        events += installs.back().events;
        batches += installs.back().batches.size();
    }

    Tally tally;
    // Hands out install indexes. Each install goes to a single thread, which sends its batches in
    // order.
    std::atomic<size_t> next{0};
    std::atomic<bool> late{false};
    const auto start = Clock::now();
    const auto deadline =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(o.timeLimit));
    const double cpuBefore = cpuSeconds(o.serverPid);
    std::vector<std::thread> clients;
    for (int c = 0; c < o.clients; ++c) {
        // `c` is copied because the loop goes on changing it; the rest is captured by reference
        // and outlives the threads, which are joined below.
        clients.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", o.port);
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            client.set_connection_timeout(2);
            client.set_read_timeout(10);
            // Used only for the retry waits, so the threads' timing cannot change what is sent.
            Rng rng{std::mt19937_64(o.seed + static_cast<uint64_t>(c))};
            for (size_t i; (i = next++) < installs.size();)
                for (const Json& b : installs[i].batches)
                    if (!send(client, b, tally, deadline, rng)) {
                        late = true;
                        return;
                    }
        });
    }
    for (std::thread& t : clients) t.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpuAfter = cpuSeconds(o.serverPid);

    std::printf("installs %d, batches %zu, events %zu in %.2f s: %.0f events/s\n", o.installs, batches, events, seconds,
                static_cast<double>(events) / seconds);
    std::printf("answers %zu: p50 %.2f ms, p99 %.2f ms\n", tally.answers.size(), percentile(tally.answers, 0.5),
                percentile(tally.answers, 0.99));
    std::printf("retries %lld (no answer %lld, 503 %lld, 429 %lld), duplicates answered %lld, refused %lld\n",
                static_cast<long long>(tally.retries.load()), static_cast<long long>(tally.unreachable.load()),
                static_cast<long long>(tally.unavailable.load()), static_cast<long long>(tally.limited.load()),
                static_cast<long long>(tally.duplicates.load()), static_cast<long long>(tally.refused.load()));
    // Left out when either reading failed, as when the server has gone by the end.
    if (cpuBefore >= 0 && cpuAfter >= cpuBefore)
        std::printf("server cpu %.2f s: %.0f events per cpu-second (per core)\n", cpuAfter - cpuBefore,
                    static_cast<double>(events) / std::max(1e-9, cpuAfter - cpuBefore));
    // Returns before the stored counts are compared, since batches left unsent would make them
    // differ anyway.
    if (late) {
        std::printf("unfinished: the time limit of %.0f s came first\n", o.timeLimit);
        return 1;
    }
    if (o.settings.empty()) return 0;
    live::LiveSettings settings;
    std::string fault;
    if (!live::readLiveSettings(o.settings, settings, fault)) {
        std::fprintf(stderr, "live-load: %s\n", fault.c_str());
        return 2;
    }
    httplib::Client reader("127.0.0.1", o.port);
    auto r = reader.Get("/v1/summary", {{"Authorization", "Bearer " + settings.readToken}});
    // A failed request gives a null value and a broken body a discarded one. Neither is an object,
    // so both counts become -1 and can never match what was sent.
    const Json summary = r && r->status == 200 ? Json::parse(r->body, nullptr, false) : Json();
    const int64_t stored = summary.is_object() ? summary.value("events", int64_t{-1}) : -1;
    const int64_t storedBatches = summary.is_object() ? summary.value("batches", int64_t{-1}) : -1;
    // Compares the server's totals with everything generated, so a refused batch, or events stored
    // from an earlier run, make it fail.
    const bool same = stored == static_cast<int64_t>(events) && storedBatches == static_cast<int64_t>(batches);
    std::printf("stored %lld events in %lld batches; sent %zu in %zu: %s\n", static_cast<long long>(stored),
                static_cast<long long>(storedBatches), events, batches, same ? "the same" : "NOT THE SAME");
    return same ? 0 : 1;
}

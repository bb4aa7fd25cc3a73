// tallstack-live: the studio's side of remote configuration and analytics (docs/live.md).
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <pthread.h>
#include <thread>

#include "live/ClickHouseStore.h"
#include "live/ConfigSource.h"
#include "live/LiveOptions.h"
#include "live/LiveServer.h"
#include "live/LiveSettings.h"
#include "live/ServerLog.h"
#include "live/SqliteStore.h"

int main(int argc, char** argv) {
    live::LiveOptions options;
    std::string fault;
    if (!live::parseLiveOptions({argv + 1, argv + argc}, options, fault)) {
        std::fprintf(stderr, "tallstack-live: %s\n%s\n", fault.c_str(), live::kLiveUsage);
        return 2;
    }
    live::LiveSettings settings;
    if (!options.settings.empty() && !live::readLiveSettings(options.settings, settings, fault)) {
        std::fprintf(stderr, "tallstack-live: settings %s\n", fault.c_str());
        return 2;
    }
    if (settings.readToken.empty())
        live::logLine("no readToken in the settings: the reads and the dashboard are closed");

    std::unique_ptr<live::EventStore> store;
    if (options.store == "sqlite") {
        std::error_code ec;
        std::filesystem::create_directories(options.data, ec);
        store = live::SqliteStore::open(options.data + "/live.db", fault);
    } else {
        store = live::ClickHouseStore::open(options.clickhouseUrl, fault);
    }
    if (!store) {
        std::fprintf(stderr, "tallstack-live: cannot open the store: %s\n", fault.c_str());
        return 1;
    }
    live::ConfigSource config(options.config);
    if (!std::filesystem::exists(options.config)) {
        std::fprintf(stderr, "tallstack-live: no configuration file %s (--config FILE)\n", options.config.c_str());
        return 2;
    }
    config.load();  // a bad file is logged with its line; /v1/config answers 503 until it is mended

    // SIGINT and SIGTERM stop the server between requests.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // A thread of the ClickHouse store mostly waits for the insert its batch rides in: many more
    // threads than cores let the inserts grow.
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int threads = options.threads ? options.threads : options.store == "clickhouse" ? std::max(64, 8 * cores) : 0;
    live::LiveServer server({store.get(), &config, settings, options.site, threads});
    const int port = server.bind(options.port);
    if (port <= 0) {
        std::fprintf(stderr, "tallstack-live: cannot listen on 127.0.0.1:%d\n", options.port);
        return 1;
    }
    // The first line says where it listens (with --port 0, the port the system chose).
    std::printf("tallstack-live listening on http://127.0.0.1:%d/ (%s)\n", port, store->describe().c_str());
    std::fflush(stdout);
    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        live::logLine("stopping");
        server.stop();
    });
    stopper.detach();
    server.run();
    return 0;
}

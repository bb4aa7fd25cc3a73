#pragma once
// A tallstack-live in the test's own process: SQLite in a fresh folder, the project's
// live/config.json copied there (so a test may change it), 127.0.0.1 on a port the system picks.
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "live/ConfigSource.h"
#include "live/LiveServer.h"
#include "live/SqliteStore.h"
#include "platform/Json.h"

namespace fs = std::filesystem;

inline std::string freshFolder(const std::string& name) {
    std::string pattern = (fs::temp_directory_path() / ("tallstack-" + name + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) return "";
    return pattern;
}

inline void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

constexpr const char* kRigToken = "rig-read-token-0123456789";
constexpr const char* kInstallA = "0123456789abcdef0123456789abcdef";

struct LiveRig {
    std::string dir = freshFolder("live");
    std::string configPath = dir + "/config.json";
    std::unique_ptr<live::SqliteStore> store;
    std::unique_ptr<live::ConfigSource> config;
    std::unique_ptr<live::LiveServer> server;
    std::thread thread;
    int port = -1;

    explicit LiveRig(int64_t batchesPerMinute = 60, const std::string& site = "") {
        writeFile(configPath, readFile(TALLSTACK_SOURCE_DIR "/live/config.json"));
        std::string error;
        store = live::SqliteStore::open(dir + "/live.db", error);
        config = std::make_unique<live::ConfigSource>(configPath);
        config->load();
        live::LiveSettings settings{kRigToken, batchesPerMinute};
        server = std::make_unique<live::LiveServer>(live::ServerSetup{store.get(), config.get(), settings, site, 4});
        port = server->bind(0);
        thread = std::thread([this] { server->run(); });
        httplib::Client probe("127.0.0.1", port);
        for (int i = 0; i < 200 && !probe.Get("/v1/nothing"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ~LiveRig() {
        server->stop();
        thread.join();
        fs::remove_all(dir);
    }

    httplib::Client client() const { return httplib::Client("127.0.0.1", port); }

    httplib::Result post(const ts::Json& body) const {
        return client().Post("/v1/events", body.dump(), "application/json");
    }

    // A read with the token.
    ts::Json read(const std::string& path) const {
        auto r = client().Get(path.c_str(), {{"Authorization", std::string("Bearer ") + kRigToken}});
        return r && r->status == 200 ? ts::Json::parse(r->body) : ts::Json();
    }
};

// A batch of `events` for `install`; `at` is the events' client time.
inline ts::Json batchOf(const std::string& install, const std::string& batch, ts::Json events) {
    return {{"install", install},     {"session", "s1"}, {"batch", batch},
            {"sentAt", 1767500000.0}, {"dropped", 0},    {"events", std::move(events)}};
}

inline ts::Json eventOf(const std::string& kind, const std::string& name, ts::Json level, double at) {
    return {{"kind", kind}, {"name", name}, {"level", std::move(level)}, {"data", nullptr}, {"time", 1.0}, {"at", at}};
}

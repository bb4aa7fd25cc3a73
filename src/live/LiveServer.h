#pragma once
// The HTTP side of tallstack-live: configuration and events for the game, the reads and the
// dashboard for the studio, and (with a site folder) the web build itself.
#include <memory>
#include <string>

#include "live/ConfigSource.h"
#include "live/EventStore.h"
#include "live/LiveSettings.h"

namespace httplib {
class Server;
}

namespace live {

struct ServerSetup {
    EventStore* store = nullptr;
    ConfigSource* config = nullptr;
    LiveSettings settings;
    std::string site;  // the web build's folder; empty: none served
    int threads = 0;  // 0: one per core
};

class LiveServer {
public:
    explicit LiveServer(ServerSetup setup);
    ~LiveServer();
    // Binds 127.0.0.1:port (0: the system's choice); the port bound, or -1.
    int bind(int port);
    void run();  // until stop()
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace live

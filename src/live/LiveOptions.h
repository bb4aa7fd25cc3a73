#pragma once
// tallstack-live's command line:
//   tallstack-live --data DIR [--port N] [--config FILE] [--store sqlite | --store clickhouse URL]
//                  [--settings FILE] [--site DIR] [--threads N]
#include <string>
#include <vector>

namespace live {

struct LiveOptions {
    std::string data;
    int port = 8090;
    std::string config = "live/config.json";
    std::string store = "sqlite";
    std::string clickhouseUrl;  // http://HOST:PORT/DATABASE
    std::string settings;
    std::string site;
    int threads = 0;
};

// False with `fault` saying which argument and why.
bool parseLiveOptions(const std::vector<std::string>& args, LiveOptions& out, std::string& fault);

extern const char* const kLiveUsage;

}  // namespace live

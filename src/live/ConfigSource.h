#pragma once
// The configuration file in force: read at start, read again when the file changes (checked
// at each request: a stat is cheap), a bad file refused with file:line while the last good
// one keeps serving.
#include <memory>
#include <mutex>
#include <string>
#include <sys/types.h>

#include "live/LiveConfig.h"

namespace live {

class ConfigSource {
public:
    explicit ConfigSource(std::string path) : path_(std::move(path)) {}

    // False (with the fault logged) when the file cannot be served now.
    bool load();
    // The configuration to serve; null when no good file was ever read.
    std::shared_ptr<const LiveConfig> current();

private:
    struct Stamp {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = -1;
        long long modified = 0;  // nanoseconds
        bool operator==(const Stamp&) const = default;
    };
    bool stamp(Stamp& out) const;
    bool read(const Stamp& seen);

    std::string path_;
    std::mutex mutex_;
    Stamp seen_;
    std::shared_ptr<const LiveConfig> config_;
};

}  // namespace live

/*
 * Holds the last configuration that parsed and rereads the file when its stat stamp differs from
 * the last one seen. load and current take the mutex; stamp and read take no lock and count on the
 * caller's.
 */
#include "live/ConfigSource.h"

#include <sys/stat.h>

#include "live/ServerLog.h"
#include "platform/WholeFile.h"

namespace live {

namespace {

constexpr size_t kMaxConfigBytes = 1 << 20;

}  // namespace

bool ConfigSource::stamp(Stamp& out) const {
    struct stat st {};
    if (::stat(path_.c_str(), &st) != 0) return false;
    out = {st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
    return true;
}

bool ConfigSource::read(const Stamp& seen) {
    // Recorded before parsing, so a bad file is logged once and not parsed again until it changes.
    seen_ = seen;
    std::string text, error;
    LiveConfig config;
    ConfigFault fault;
    if (ts::readWholeFile(path_, kMaxConfigBytes, text, error) != ts::FileRead::Read) {
        logLine("config " + path_ + ": " + error + (config_ ? "; the last good one keeps serving" : ""));
        return false;
    }
    if (!readLiveConfig(text, config, fault)) {
        logLine(path_ + ":" + std::to_string(fault.line) + ": " + fault.what +
                (config_ ? "; the last good one keeps serving" : "; no configuration is served"));
        return false;
    }
    // Swaps the pointer only, so requests still holding the old configuration keep it intact.
    config_ = std::make_shared<const LiveConfig>(std::move(config));
    logLine("config " + path_ + ": version " + config_->version + " in force");
    return true;
}

bool ConfigSource::load() {
    std::lock_guard<std::mutex> lock(mutex_);
    Stamp now;
    if (!stamp(now)) {
        logLine("config " + path_ + ": cannot be read");
        return false;
    }
    return read(now);
}

std::shared_ptr<const LiveConfig> ConfigSource::current() {
    std::lock_guard<std::mutex> lock(mutex_);
    Stamp now;
    // When the stat fails, the configuration already held is returned.
    if (stamp(now) && !(now == seen_)) read(now);
    return config_;
}

}  // namespace live

/*
 * Each event is stamped with the clock's time, then goes to the listener, to the open file as one
 * JSON line, and to a capped list in memory that take() empties. A running byte count decides when
 * the file is rotated, both while recording and when an already large file is opened. Remote
 * values live in a separate map read by typed getters, and the notify methods run the subscribers'
 * handlers.
 */
#include "platform/services/AnalyticsSdk.h"

#include <sys/stat.h>

#include "platform/Json.h"
#include "platform/RegularFile.h"

namespace ts {

namespace {

size_t fileSize(std::FILE* f) {
    struct stat st {};
    return ::fstat(::fileno(f), &st) == 0 ? static_cast<size_t>(st.st_size) : 0;
}

}  // namespace

AnalyticsSdk::~AnalyticsSdk() {
    if (file_) std::fclose(file_);
}

void AnalyticsSdk::record(AnalyticsEvent e) {
    // Overwrites whatever time the caller set; without a clock every event gets 0.
    e.time = now_ ? now_() : 0.0;
    if (onRecorded) onRecorded(e);
    if (file_) {
        // The keys in alphabetical order, as the event files have always had them.
        Json j;
        j["data"] = e.data ? Json(*e.data) : Json(nullptr);
        j["kind"] = e.kind;
        j["level"] = e.level ? Json(*e.level) : Json(nullptr);
        j["name"] = e.name;
        j["time"] = e.time;
        const std::string line = j.dump() + "\n";
        std::fwrite(line.data(), 1, line.size(), file_);
        // Flushed per event, so a crash later in the run does not lose lines still sitting in the
        // stdio buffer.
        std::fflush(file_);
        fileBytes_ += line.size();
        if (fileBytes_ >= kRotateBytes) rotate();
    }
    // Comes last because it moves e away. The cap bounds memory only: once it is reached, the
    // listener and the file still get new events.
    if (events_.size() < 100000) events_.push_back(std::move(e));
}

std::vector<AnalyticsEvent> AnalyticsSdk::take() {
    std::vector<AnalyticsEvent> out;
    out.swap(events_);
    return out;
}

bool AnalyticsSdk::setFile(const std::string& path, std::string& error) {
    if (file_) std::fclose(file_);
    path_ = path;
    file_ = appendToRegularFile(path, error);
    fileBytes_ = file_ ? fileSize(file_) : 0;
    // The count is non-zero only when the file opened, so rotate() is not entered here with a null
    // file_.
    if (fileBytes_ >= kRotateBytes) rotate();
    return file_ != nullptr;
}

std::string AnalyticsSdk::olderFile(const std::string& path) {
    const std::string ext = ".jsonl";
    const bool jsonl = path.size() >= ext.size() && path.compare(path.size() - ext.size(), ext.size(), ext) == 0;
    return jsonl ? path.substr(0, path.size() - ext.size()) + ".1" + ext : path + ".1";
}

// Needs file_ open. It is closed before the rename, and file_ stays null if the rename fails,
// which makes record() skip writing.
void AnalyticsSdk::rotate() {
    std::fclose(file_);
    file_ = nullptr;
    std::string error;
    const std::string older = olderFile(path_);
    if (std::rename(path_.c_str(), older.c_str()) == 0) file_ = appendToRegularFile(path_, error);
    // Events go on in memory when the file cannot turn over; the older file is never appended to.
    fileBytes_ = 0;
}

int AnalyticsSdk::getInt(const std::string& key, int def) const {
    auto it = remote_.find(key);
    // A value stored as a float or string yields def; nothing is converted.
    return it != remote_.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : def;
}

float AnalyticsSdk::getFloat(const std::string& key, float def) const {
    auto it = remote_.find(key);
    if (it == remote_.end()) return def;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    // A whole number may be stored as an int, so 2 is read as 2.0f instead of falling back to def.
    if (auto* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
    return def;
}

std::string AnalyticsSdk::getString(const std::string& key, const std::string& def) const {
    auto it = remote_.find(key);
    return it != remote_.end() && std::holds_alternative<std::string>(it->second) ? std::get<std::string>(it->second)
                                                                                    : def;
}

void AnalyticsSdk::notifyInitialized() {
    // Runs over a copy, so a handler that subscribes another does not invalidate the loop; the new
    // one waits for the next notification.
    auto subs = onInitialized;
    for (auto& f : subs) f();
}
void AnalyticsSdk::notifyOpen(bool gdpr) {
    auto subs = onOpen;
    for (auto& f : subs) f(gdpr);
}
void AnalyticsSdk::notifyRemoteConfigLoaded() {
    auto subs = onRemoteConfigLoaded;
    for (auto& f : subs) f();
}

}  // namespace ts

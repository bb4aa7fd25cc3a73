#pragma once
// Typed key-value store of ints, floats and strings: the game's lasting state.
// Changes are kept in memory and flushed at the end of the frame that made them,
// at quit and on focus loss, through a backend that writes atomically.
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace ts {

class DebugLog;

using PrefValue = std::variant<int, float, std::string>;

// Where the store lives: a file on the desktop, browser storage on the web, memory in tests.
// A backend keeps two generations, the current store and the one its last write replaced, so
// damage to the current one costs at most that last save.
class PreferenceBackend {
public:
    enum class Generation { Current, Previous };
    enum class ReadResult { Missing, Read, Damaged };

    virtual ~PreferenceBackend() = default;
    // Reads one generation whole; Damaged with `fault` set ("line 3: ...").
    virtual ReadResult read(Generation generation, std::map<std::string, PrefValue>& out, std::string& fault) = 0;
    // Replaces the current store, atomically, and keeps the one it replaces as the previous:
    // a crash at any moment leaves a whole store, the old values or the new ones.
    virtual bool write(const std::map<std::string, PrefValue>& values) = 0;
    // Why the last write failed, for the log ("" when unknown).
    virtual std::string writeFault() const { return {}; }
    // Moves a damaged generation aside, out of the way of the next write, so nothing is lost;
    // returns where it went ("" when it could not).
    virtual std::string keepAside(Generation) { return {}; }
    virtual std::string describe(Generation generation) const = 0;
};

class PreferenceStore {
public:
    enum class Type { None, Int, Float, String };

    PreferenceStore();
    ~PreferenceStore();

    // Reads the store, replacing whatever is in memory. A damaged current store is kept aside
    // and the game goes on from the previous one (or empty), reported in one line; when the
    // damage cannot be kept aside nothing is saved this session, so it is never overwritten.
    // Without open (tests) the store lives in memory only.
    void open(std::unique_ptr<PreferenceBackend> backend, DebugLog* log);

    int getInt(const std::string& key, int def = 0) const;
    float getFloat(const std::string& key, float def = 0.0f) const;
    std::string getString(const std::string& key, const std::string& def = "") const;
    void setInt(const std::string& key, int v);
    void setFloat(const std::string& key, float v);
    void setString(const std::string& key, const std::string& v);
    bool hasKey(const std::string& key) const;
    Type typeOf(const std::string& key) const;
    void deleteKey(const std::string& key);
    void deleteAll();

    bool dirty() const { return dirty_; }
    // Writes pending changes; returns false when the backend failed (they stay pending and the
    // failure is logged once until a write succeeds again).
    bool flush();

    const std::map<std::string, PrefValue>& values() const { return values_; }

    // Text form used by the backends: one `type key value` line each, escaped, then an end
    // line with the count and a checksum (format in PreferenceStore.cpp and docs/preferences.md).
    // Each store has exactly one text: parse accepts only what serialize writes, and its fault
    // names the line: "line 3: bad escape \\q".
    static std::string serialize(const std::map<std::string, PrefValue>& values);
    static bool parse(const std::string& text, std::map<std::string, PrefValue>& out, std::string& fault);

private:
    std::map<std::string, PrefValue> values_;
    std::unique_ptr<PreferenceBackend> backend_;
    DebugLog* log_ = nullptr;
    bool dirty_ = false;
    bool reportedWriteFailure_ = false;
};

// The running engine's PreferenceStore (platform/Engine.cpp).
PreferenceStore& Prefs();

}  // namespace ts

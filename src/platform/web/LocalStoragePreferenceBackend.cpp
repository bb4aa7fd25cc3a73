#include "platform/web/LocalStoragePreferenceBackend.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

// Storage can be missing or refuse access (private modes, blocked site data) or be full:
// every call is guarded, so the game goes on with what it has in memory.

// The stored text as a malloc'd string, or null when the key is absent.
EM_JS(char*, ts_storage_get, (const char* key), {
    try {
        var text = window.localStorage.getItem(UTF8ToString(key));
        return text === null ? 0 : allocateUTF8(text);
    } catch (e) {
        return 0;
    }
});

// Null on success, else why it failed (a malloc'd string).
EM_JS(char*, ts_storage_set, (const char* key, const char* text), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
        return 0;
    } catch (e) {
        return allocateUTF8(e && e.name ? e.name + ": " + e.message : String(e));
    }
});

// Copies the value of `key` to `key` + ".damaged-" + the time; returns the new key or null.
EM_JS(char*, ts_storage_keep_aside, (const char* key), {
    try {
        var k = UTF8ToString(key);
        var text = window.localStorage.getItem(k);
        if (text === null) return 0;
        var aside = k + ".damaged-" + new Date().toISOString();
        window.localStorage.setItem(aside, text);
        return allocateUTF8(aside);
    } catch (e) {
        return 0;
    }
});

namespace ts {

namespace {
// Takes ownership of a string allocated on the JS side.
std::string adopt(char* s, bool& present) {
    present = s != nullptr;
    if (!s) return {};
    std::string out(s);
    std::free(s);
    return out;
}
}  // namespace

bool LocalStoragePreferenceBackend::read(std::map<std::string, PrefValue>& out, std::string& fault) {
    out.clear();
    bool present = false;
    const std::string text = adopt(ts_storage_get(key_.c_str()), present);
    if (!present) return true;
    return PreferenceStore::parse(text, out, fault);
}

bool LocalStoragePreferenceBackend::write(const std::map<std::string, PrefValue>& values) {
    bool failed = false;
    writeFault_ = adopt(ts_storage_set(key_.c_str(), PreferenceStore::serialize(values).c_str()), failed);
    return !failed;
}

std::string LocalStoragePreferenceBackend::keepAside() {
    bool present = false;
    std::string aside = adopt(ts_storage_keep_aside(key_.c_str()), present);
    return present ? "browser storage key '" + aside + "'" : std::string();
}

std::string LocalStoragePreferenceBackend::describe() const { return "browser storage key '" + key_ + "'"; }

}  // namespace ts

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

// Stores `text` under `key`, the text it replaces under `previous`. Null on success, else why it
// failed (a malloc'd string); a failure leaves `key` as it was. Another tab of the game may
// have taken the store over (the page's hand-over, web/index.html): then this tab's saves
// would overwrite that tab's, so nothing is written and the page lets go.
EM_JS(char*, ts_storage_set, (const char* key, const char* previous, const char* owner, const char* text), {
    try {
        var storage = window.localStorage;
        var me = Module["storeOwner"];
        if (Module["storeReleased"] || (me && storage.getItem(UTF8ToString(owner)) !== me)) {
            if (Module["onStoreLost"]) Module["onStoreLost"]();
            return allocateUTF8("the game went on in another tab, which saves it now");
        }
        var k = UTF8ToString(key);
        var old = storage.getItem(k);
        if (old !== null) storage.setItem(UTF8ToString(previous), old);
        storage.setItem(k, UTF8ToString(text));
        return 0;
    } catch (e) {
        return allocateUTF8(e && e.name ? e.name + ": " + e.message : String(e));
    }
});

// Moves the value of `key` to `key` + ".damaged-" + the time (-2, -3... when that key is taken:
// an older backup is never replaced); returns the new key or null. The key is emptied first, so
// a full storage has room for the move; if the move fails all the same, the text goes back.
EM_JS(char*, ts_storage_keep_aside, (const char* key), {
    var storage, k, text;
    try {
        storage = window.localStorage;
        k = UTF8ToString(key);
        text = storage.getItem(k);
    } catch (e) {
        return 0;
    }
    if (text === null) return 0;
    var base = k + ".damaged-" + new Date().toISOString(), aside = base;
    try {
        for (var n = 2; storage.getItem(aside) !== null; ++n) aside = base + "-" + n;
        storage.removeItem(k);
        storage.setItem(aside, text);
        return allocateUTF8(aside);
    } catch (e) {
        try {
            storage.setItem(k, text);
        } catch (e2) {
        }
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

PreferenceBackend::ReadResult LocalStoragePreferenceBackend::read(Generation generation,
                                                                  std::map<std::string, PrefValue>& out,
                                                                  std::string& fault) {
    out.clear();
    bool present = false;
    const std::string text = adopt(ts_storage_get(keyOf(generation).c_str()), present);
    if (!present) return ReadResult::Missing;
    return PreferenceStore::parse(text, out, fault) ? ReadResult::Read : ReadResult::Damaged;
}

bool LocalStoragePreferenceBackend::write(const std::map<std::string, PrefValue>& values) {
    bool failed = false;
    const std::string text = PreferenceStore::serialize(values);
    writeFault_ = adopt(ts_storage_set(key_.c_str(), previousKey_.c_str(), ownerKey_.c_str(), text.c_str()), failed);
    return !failed;
}

std::string LocalStoragePreferenceBackend::keepAside(Generation generation) {
    bool present = false;
    std::string aside = adopt(ts_storage_keep_aside(keyOf(generation).c_str()), present);
    return present ? "browser storage key '" + aside + "'" : std::string();
}

std::string LocalStoragePreferenceBackend::describe(Generation generation) const {
    return "browser storage key '" + keyOf(generation) + "'";
}

}  // namespace ts

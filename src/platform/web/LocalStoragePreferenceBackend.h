#pragma once
// The preference store in the browser's localStorage: the whole store under one key, in the
// store's text form, so each write replaces it at once and is never seen half done; the store
// it replaced stays under the key + ".previous". Only the tab named under the key + ".owner"
// saves: the newest tab takes the store over (web/index.html).
#include <string>

#include "platform/PreferenceStore.h"

namespace ts {

class LocalStoragePreferenceBackend : public PreferenceBackend {
public:
    explicit LocalStoragePreferenceBackend(std::string key = "tallstack.prefs")
        : key_(std::move(key)), previousKey_(key_ + ".previous"), ownerKey_(key_ + ".owner") {}

    ReadResult read(Generation generation, std::map<std::string, PrefValue>& out, std::string& fault) override;
    bool write(const std::map<std::string, PrefValue>& values) override;
    std::string writeFault() const override { return writeFault_; }
    // Moves the damaged text to a key of its own, named with the time it was found (a move,
    // not a copy, so a store too large to have twice still gets out of the way).
    std::string keepAside(Generation generation) override;
    std::string describe(Generation generation) const override;

private:
    const std::string& keyOf(Generation generation) const {
        return generation == Generation::Current ? key_ : previousKey_;
    }

    std::string key_;
    std::string previousKey_;
    std::string ownerKey_;  // the tab that plays on the store (the page writes it as it takes it)
    std::string writeFault_;
};

}  // namespace ts

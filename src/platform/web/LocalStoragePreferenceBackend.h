#pragma once
// The preference store in the browser's localStorage: the whole store under one key, in the
// store's text form, so each write replaces it at once and is never seen half done.
#include <string>

#include "platform/PreferenceStore.h"

namespace ts {

class LocalStoragePreferenceBackend : public PreferenceBackend {
public:
    explicit LocalStoragePreferenceBackend(std::string key = "tallstack.prefs") : key_(std::move(key)) {}

    bool read(std::map<std::string, PrefValue>& out, std::string& fault) override;
    bool write(const std::map<std::string, PrefValue>& values) override;
    std::string writeFault() const override { return writeFault_; }
    // Copies the damaged text to a key of its own, named with the time it was found.
    std::string keepAside() override;
    std::string describe() const override;

private:
    std::string key_;
    std::string writeFault_;
};

}  // namespace ts

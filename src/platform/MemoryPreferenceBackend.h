#pragma once
// The store kept in memory: for tests and headless runs that have no data folder.
// `saved()` is what the last write left, as a file would hold it.
#include <string>
#include <utility>

#include "platform/PreferenceStore.h"

namespace ts {

class MemoryPreferenceBackend : public PreferenceBackend {
public:
    explicit MemoryPreferenceBackend(std::map<std::string, PrefValue> initial = {}) : saved_(std::move(initial)) {}

    bool read(std::map<std::string, PrefValue>& out, std::string&) override {
        out = saved_;
        return true;
    }
    bool write(const std::map<std::string, PrefValue>& values) override {
        saved_ = values;
        ++writes_;
        return true;
    }
    std::string describe() const override { return "memory"; }

    const std::map<std::string, PrefValue>& saved() const { return saved_; }
    int writes() const { return writes_; }

private:
    std::map<std::string, PrefValue> saved_;
    int writes_ = 0;
};

}  // namespace ts

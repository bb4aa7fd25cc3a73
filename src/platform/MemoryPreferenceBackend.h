#pragma once
// The store kept in memory: for tests and headless runs that have no data folder.
// `saved()` is what the last write left, as a file would hold it. It is never damaged, so it
// keeps no previous generation.
#include <string>
#include <utility>

#include "platform/PreferenceStore.h"

namespace ts {

class MemoryPreferenceBackend : public PreferenceBackend {
public:
    explicit MemoryPreferenceBackend(std::map<std::string, PrefValue> initial = {}) : saved_(std::move(initial)) {}

    ReadResult read(Generation generation, std::map<std::string, PrefValue>& out, std::string&) override {
        if (generation == Generation::Previous) return ReadResult::Missing;
        out = saved_;
        return ReadResult::Read;
    }
    bool write(const std::map<std::string, PrefValue>& values) override {
        saved_ = values;
        ++writes_;
        return true;
    }
    std::string describe(Generation) const override { return "memory"; }

    const std::map<std::string, PrefValue>& saved() const { return saved_; }
    int writes() const { return writes_; }

private:
    std::map<std::string, PrefValue> saved_;
    int writes_ = 0;
};

}  // namespace ts

#pragma once
// The store as one text file (the desktop's <data-dir>/prefs.txt). Every save replaces it
// whole through a temporary file beside it, synced and renamed over it, so a crash or power
// loss leaves the old store or the new one, never a mix. Plain POSIX.
#include <string>

#include "platform/PreferenceStore.h"

namespace ts {

class FilePreferenceBackend : public PreferenceBackend {
public:
    // `path` is the store's file; its folder must exist. A missing file reads as an empty store.
    explicit FilePreferenceBackend(std::string path);

    bool read(std::map<std::string, PrefValue>& out, std::string& fault) override;
    bool write(const std::map<std::string, PrefValue>& values) override;
    std::string writeFault() const override { return writeFault_; }
    // Renames the file to `<path>.damaged-<UTC yyyymmddThhmmss>` (with -2, -3... when that
    // name is taken: an older backup is never replaced).
    std::string keepAside() override;
    std::string describe() const override { return path_; }

private:
    bool failWrite(const char* step);
    bool syncFolder() const;

    std::string path_;
    std::string tempPath_;
    std::string folder_;
    std::string writeFault_;
};

}  // namespace ts

#pragma once
// The store as one text file (the desktop's <data-dir>/prefs.txt) with the store it replaced
// beside it (prefs.txt.previous). A save writes a temporary file (named for the process, so no
// other writer's save can take it away), syncs it, moves the current
// file to the previous one and the temporary one in its place: a crash or power loss at any
// step leaves a whole store to start from, the old one or the new one. Plain POSIX.
#include <string>

#include "platform/PreferenceStore.h"

namespace ts {

class FilePreferenceBackend : public PreferenceBackend {
public:
    // `path` is the store's file; its folder must exist. A missing file reads as Missing.
    explicit FilePreferenceBackend(std::string path);

    ReadResult read(Generation generation, std::map<std::string, PrefValue>& out, std::string& fault) override;
    bool write(const std::map<std::string, PrefValue>& values) override;
    std::string writeFault() const override { return writeFault_; }
    // Renames the generation's file to `<its path>.damaged-<UTC yyyymmddThhmmss>` (with -2,
    // -3... when that name is taken: an older backup is never replaced).
    std::string keepAside(Generation generation) override;
    std::string describe(Generation generation) const override;

private:
    bool failWrite(const char* step, const std::string& path);
    bool syncFolder() const;

    std::string path_;
    std::string previousPath_;
    std::string tempPath_;
    std::string folder_;
    std::string writeFault_;
};

}  // namespace ts

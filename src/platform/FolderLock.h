#pragma once
// An advisory lock on a folder, held while the object lives: one process of the game per data
// folder, so two windows cannot overwrite each other's store. The system lets go of it when the
// process ends, however it ends (a kill included), so a crash never leaves the folder locked.
#include <string>

namespace ts {

class FolderLock {
public:
    enum class Take { Held, Busy, Unavailable };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Locks `folder` through its file `name` (made when missing, never written). Busy: another
    // process holds it. Unavailable: the file cannot be opened or locked (`why` says).
    Take take(const std::string& folder, const std::string& name, std::string& why);

private:
    int fd_ = -1;
};

}  // namespace ts

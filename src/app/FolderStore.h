#pragma once
// The desktop's preference store: prefs.txt in the data folder, which one game at a time
// holds (an advisory lock on tallstack.lock there), so two windows cannot overwrite each
// other's coins. It holds the folder while it lives.
#include <memory>
#include <string>

#include "platform/FolderLock.h"
#include "platform/PreferenceStore.h"

class FolderStore {
public:
    // The store of `dataDir`; or, when another game already runs on the folder, why the game
    // cannot start (nothing there has been written then).
    std::string open(const std::string& dataDir, std::unique_ptr<ts::PreferenceBackend>& store);
    // Set when the lock could not be taken at all (a file system without locks): the game plays
    // on, unguarded.
    const std::string& lockFault() const { return lockFault_; }

private:
    ts::FolderLock lock_;
    std::string lockFault_;
};

/*
 * Takes the folder's lock before it builds the file-backed store, so a refused open leaves the
 * caller's `store` untouched.
 */
#include "app/FolderStore.h"

#include "platform/FilePreferenceBackend.h"
#include "platform/FolderFiles.h"

std::string FolderStore::open(const std::string& dataDir, std::unique_ptr<ts::PreferenceBackend>& store) {
    // Only Busy refuses; an empty return string means success.
    if (lock_.take(dataDir, "tallstack.lock", lockFault_) == ts::FolderLock::Take::Busy)
        return "the game is already running with the data folder '" + dataDir +
               "' (close it first, or give another --data-dir)";
    store = std::make_unique<ts::FilePreferenceBackend>(ts::joinPath(dataDir, "prefs.txt"));
    return {};
}

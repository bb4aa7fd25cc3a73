#pragma once
// The page's content: the package the page fetched (Module.contentPackage, web/index.html),
// mounted at /content. The page has no file system besides: readWholeFile, listFolder and
// the rest of platform/WholeFile.h and FolderFiles.h read the package there, and nothing is
// ever written (the lasting state is in browser storage, the log on the console).

#include <string>

namespace ts {

// The folder the package is read at.
constexpr const char* kContentMount = "/content";

// Takes the package from the page. A damaged one mounts as an empty folder, with `error` saying
// why; a page built without content has an empty folder too, and no error.
bool mountContentPackage(std::string& error);

}  // namespace ts

// The web page's content package (the page's download of content/): accepted whole, every file
// its list names then readable with the size listed and inside the package, or refused whole
// with a one-line reason, holding nothing.
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "platform/PackedFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(fuzz::asText(data, size));
    ts::PackedFiles files;
    std::string error;
    const bool taken = files.read(bytes, error);
    // The list as written: "SIZE PATH" lines after the first, up to the empty one.
    const std::string_view all(bytes);
    size_t at = all.find('\n');
    size_t listed = 0;
    while (at != std::string_view::npos && taken) {
        const size_t end = all.find('\n', at + 1);
        fuzz::check(end != std::string_view::npos, "an accepted list does not end");
        const std::string_view line = all.substr(at + 1, end - at - 1);
        at = end;
        if (line.empty()) break;
        const size_t space = line.find(' ');
        const auto body = files.file(line.substr(space + 1));
        fuzz::check(body.has_value(), "a listed file cannot be read: " + std::string(line));
        fuzz::check(std::to_string(body->size()) == line.substr(0, space), "a file read has another size");
        fuzz::check(!files.isFolder(line.substr(space + 1)), "a file is a folder too");
        listed += body->size();
    }
    if (taken) {
        fuzz::check(listed <= size, "the files are larger than the package");
        fuzz::check(files.isFolder(""), "an accepted package has no root");
        for (const std::string& name : files.list("")) fuzz::check(files.file(name).has_value(), "a name listed is no file");
    } else {
        fuzz::check(!error.empty() && fuzz::oneLine(error), "a refusal without a one-line reason: " + error);
        fuzz::check(files.list("").empty() && !files.isFolder("levels"), "a refused package holds something");
    }
    return 0;
}

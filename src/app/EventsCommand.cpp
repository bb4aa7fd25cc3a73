#include "app/EventsCommand.h"

#include <cstdio>
#include <sstream>

#include "platform/WholeFile.h"
#include "platform/services/AnalyticsSdk.h"
#include "services/AnalyticsFunnel.h"

namespace {

// Each file holds at most the analytics file's turn-over size; older builds' files grew longer.
constexpr size_t kMaxEventBytes = 256 * 1024 * 1024;

}  // namespace

int runEventsCommand(const std::string& path) {
    // The file turned over last (when there is one) holds the older events.
    AnalyticsFunnel funnel;
    for (const std::string& file : {ts::AnalyticsSdk::olderFile(path), path}) {
        std::string text, error;
        const ts::FileRead read = ts::readWholeFile(file, kMaxEventBytes, text, error);
        if (read == ts::FileRead::Missing && file != path) continue;
        if (read != ts::FileRead::Read) {
            std::fprintf(stderr, "tallstack: --events: cannot read '%s': %s\n", file.c_str(), error.c_str());
            return 2;
        }
        std::istringstream in(text);
        funnel.add(in);
        for (const std::string& f : funnel.faults)
            std::fprintf(stderr, "tallstack: %s %s; skipped\n", file.c_str(), f.c_str());
        funnel.faults.clear();
    }
    std::fputs(funnel.text().c_str(), stdout);
    return 0;
}

/*
 * Opens the file in binary mode, has AnalyticsFunnel parse it, then sends its faults to stderr and
 * its text to stdout, so piped output holds the funnel alone.
 */
#include "app/EventsCommand.h"

#include <cstdio>
#include <fstream>

#include "services/AnalyticsFunnel.h"

int runEventsCommand(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "tallstack: --events: cannot read '%s'\n", path.c_str());
        return 2;
    }
    const AnalyticsFunnel funnel = AnalyticsFunnel::read(in);
    for (const std::string& f : funnel.faults) std::fprintf(stderr, "tallstack: %s %s; skipped\n", path.c_str(), f.c_str());
    std::fputs(funnel.text().c_str(), stdout);
    return 0;
}

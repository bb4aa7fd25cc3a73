// An analytics file read by the funnel (`--events`): any bytes are counted or skipped line by
// line, each skipped line named once in one line of its own, and the funnel's text is one
// row a line whatever the file holds.
#include <sstream>

#include "fuzz/FuzzSupport.h"
#include "services/AnalyticsFunnel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(fuzz::asText(data, size));
    std::istringstream in(text);
    AnalyticsFunnel funnel;
    funnel.add(in);

    int lines = 0;
    std::istringstream again(text);
    for (std::string line; std::getline(again, line);) ++lines;
    fuzz::check(funnel.events + static_cast<int>(funnel.faults.size()) <= lines, "more events and faults than lines");
    for (const std::string& f : funnel.faults)
        fuzz::check(fuzz::oneLine(f) && f.rfind("line ", 0) == 0, "a fault: " + f);
    int counted = 0;
    for (const auto& [level, l] : funnel.levels) counted += l.started + l.completed + l.failed;
    fuzz::check(counted <= funnel.events, "more level events than events");
    const std::string out = funnel.text();
    for (const char c : out)
        fuzz::check(c == '\n' || (c >= 0x20 && c < 0x7f), "a byte of the file in the funnel's text");
    return 0;
}

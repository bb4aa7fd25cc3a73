/*
 * Reads the command line from left to right into a local LiveOptions and hands it over only when
 * the whole line is accepted. Two small lambdas fetch an option's value and move the index past
 * it, so the loop itself sees just option names. The first fault ends the reading, and an option
 * given twice keeps its last value.
 */
#include "live/LiveOptions.h"

#include "platform/OutsideText.h"
#include "platform/WholeNumber.h"

namespace live {

const char* const kLiveUsage =
    "usage: tallstack-live --data DIR [--port N] [--config FILE] [--store sqlite | --store clickhouse URL]\n"
    "                      [--settings FILE] [--site DIR] [--threads N]";

bool parseLiveOptions(const std::vector<std::string>& args, LiveOptions& out, std::string& fault) {
    LiveOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Advances the loop's own i. The reference a was bound before that, so a fault still names
        // the option and not its value.
        auto next = [&](std::string& into) {
            if (i + 1 >= args.size()) {
                fault = a + " needs a value";
                return false;
            }
            into = args[++i];
            return true;
        };
        // A missing value keeps the fault that next wrote. The cast to int loses nothing as long
        // as the caller's bounds fit an int, as both pairs below do.
        auto number = [&](int& into, int64_t low, int64_t high) {
            std::string text;
            if (!next(text)) return false;
            const auto n = ts::parseWholeNumber(text);
            if (!n || *n < low || *n > high) {
                fault = a + " needs a whole number from " + std::to_string(low) + " to " + std::to_string(high);
                return false;
            }
            into = static_cast<int>(*n);
            return true;
        };
        bool ok = true;
        if (a == "--data") ok = next(o.data);
        else if (a == "--port") ok = number(o.port, 0, 65535);
        else if (a == "--config") ok = next(o.config);
        else if (a == "--settings") ok = next(o.settings);
        else if (a == "--site") ok = next(o.site);
        else if (a == "--threads") ok = number(o.threads, 1, 1024);
        else if (a == "--store") {
            // clickhouse takes a second value, its URL, so "--store clickhouse URL" uses up three
            // arguments.
            ok = next(o.store);
            if (ok && o.store == "clickhouse") ok = next(o.clickhouseUrl);
            else if (ok && o.store != "sqlite") {
                fault = "--store is sqlite or clickhouse URL";
                ok = false;
            }
        } else {
            fault = "unknown argument " + quotedText(a);
            ok = false;
        }
        if (!ok) return false;
    }
    // Checked after the loop because --data may come before or after --store.
    if (o.store == "sqlite" && o.data.empty()) {
        fault = "--data DIR is needed for the sqlite store";
        return false;
    }
    out = std::move(o);
    return true;
}

}  // namespace live

/*
 * Reads analytics events line by line, adds them to running totals and prints those as a text
 * table. A line that cannot be used is recorded in faults and skipped, so one bad line does not
 * stop the rest. Repeated calls to add go on from the same totals, and text only formats what has
 * been counted.
 */
#include "services/AnalyticsFunnel.h"

#include <cstdarg>
#include <cstdio>
#include <istream>

#include "platform/JsonParse.h"

namespace {

// The event each rewarded reason is counted by, in the reasons' order.
struct ReasonEvent {
    const char* event;
    const char* reason;
};
// The event names must match those sent for each reason, or its requests go uncounted. The order
// here is also the order of the printed rows.
const ReasonEvent kReasonEvents[] = {
    {"rw_Claimx3_Tapped", "Claim_x3"},
    {"rw_ShopClaim_Tapped", "ShopClaim"},
    {"rw_Income_Tapped", "Inc_Income"},
    {"rw_Stack_Tapped", "Inc_Stack"},
    {"rw_SkinClaim_Tapped", "ClaimFill"},
    {"rw_Factory_Building", "Factory_Building"},
    {"rw_Factory_Exchange", "Factory_Exchange"},
    {"rw_Factory_Atm", "Factory_Atm"},
    {"rw_Factory_Spawner", "Factory_Spawner"},
};

// A missing key and a value that is not a string both read as empty, so callers need no type
// check.
std::string textOr(const ts::Json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string row(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string row(const char* format, ...) {
    // One call's output is cut at 159 characters, so longer text must be built from several calls.
    char buf[160];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    return buf;
}

}  // namespace

AnalyticsFunnel AnalyticsFunnel::read(std::istream& in) {
    AnalyticsFunnel f;
    f.add(in);
    return f;
}

void AnalyticsFunnel::add(std::istream& in) {
    AnalyticsFunnel& f = *this;
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        // Blank lines are no fault but still count in lineNo, so a reported number matches the
        // file.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        ts::Json e;
        ts::parseJson(line, e);
        if (e.is_discarded() || !e.is_object() || textOr(e, "kind").empty()) {
            f.faults.push_back("line " + std::to_string(lineNo) + ": not an analytics event");
            continue;
        }
        const std::string kind = textOr(e, "kind"), name = textOr(e, "name");
        const bool levelEvent = kind == "level_start" || kind == "level_complete" || kind == "level_fail";
        auto level = e.find("level");
        // Checked before anything is counted, so a level event without a whole-number level
        // changes no total.
        if (levelEvent && (level == e.end() || !level->is_number_integer())) {
            f.faults.push_back("line " + std::to_string(lineNo) + ": a level event without a level");
            continue;
        }
        // Every accepted event counts here, including kinds and names that have no counter of
        // their own.
        ++f.events;
        if (levelEvent) {
            // The first event of a level creates its entry with zeros: a lone level_fail for level
            // 4 gives started 0, completed 0, failed 1.
            Level& l = f.levels[level->get<int>()];
            ++(kind == "level_start" ? l.started : kind == "level_complete" ? l.completed : l.failed);
        } else if (kind == "custom") {
            if (name == "rw_ad_impression") ++f.rewardedRequests;
            if (name == "interReady") ++f.interstitialsShown;
            if (name == "interNotReady") ++f.interstitialsNotReady;
            // A tapped event adds to its reason only; the total of requests comes from
            // rw_ad_impression, so the two can differ.
            for (const ReasonEvent& r : kReasonEvents)
                if (name == r.event) ++f.rewardedByReason[r.reason];
        }
    }
}

std::string AnalyticsFunnel::text() const {
    std::string out = row("events: %d\n\n%-8s %8s %10s %8s\n", events, "level", "started", "completed", "failed");
    for (const auto& [level, l] : levels) out += row("%-8d %8d %10d %8d\n", level, l.started, l.completed, l.failed);
    if (levels.empty()) out += "(no level events)\n";
    out += row("\nrewarded requests: %d\n", rewardedRequests);
    // Reasons that were never counted get no row.
    for (const ReasonEvent& r : kReasonEvents)
        if (auto it = rewardedByReason.find(r.reason); it != rewardedByReason.end())
            out += row("  %-18s %6d\n", r.reason, it->second);
    out += row("\ninterstitials shown: %d (not ready: %d)\n", interstitialsShown, interstitialsNotReady);
    return out;
}

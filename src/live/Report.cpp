/*
 * Turns three reads of the event store into five JSON documents. buildReport fetches activity,
 * counts and totals first, then folds the activity into one record per install. The day, funnel
 * and experiment reports share that map, while the funnel and the ad report draw on the counts. A
 * ratio with nothing to divide by, or a return day still to come, is written as null, so a reader
 * can tell unknown from zero.
 */
#include "live/Report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include "live/Cohorts.h"

namespace live {

namespace {

using ts::Json;

// Days are day numbers in an ordered set: a day counts once however often it is inserted, and
// lower_bound can find the first active day of an experiment.
struct Install {
    int64_t firstDay = 0;
    int64_t maxLevel = 0;
    std::set<int64_t> days;
};

std::map<std::string, Install> installsOf(const std::vector<ActivityRow>& rows) {
    std::map<std::string, Install> out;
    for (const ActivityRow& r : rows) {
        auto [it, fresh] = out.try_emplace(r.install);
        Install& i = it->second;
        // The fresh flag matters because a new record starts with firstDay 0, and a real day such
        // as 20000 is not below that.
        if (fresh || r.day < i.firstDay) i.firstDay = r.day;
        i.maxLevel = std::max(i.maxLevel, r.maxLevel);
        i.days.insert(r.day);
    }
    return out;
}

// The cast comes before the division, so 1 of 4 gives 0.25 and not 0.
Json share(int64_t part, int64_t whole) { return whole > 0 ? Json(static_cast<double>(part) / whole) : Json(nullptr); }

Json daysReport(const std::map<std::string, Install>& installs, int64_t today) {
    std::map<int64_t, int64_t> fresh, active;
    std::map<int64_t, std::pair<int64_t, int64_t>> back;  // install day -> returned on day 1, day 7
    for (const auto& [id, i] : installs) {
        ++fresh[i.firstDay];
        for (int64_t d : i.days) ++active[d];
        auto& b = back[i.firstDay];
        // Counting in a set gives 0 or 1, so an install adds at most one to each return. One that
        // began on day 100 and was active on 101 and 107 adds one to both.
        b.first += i.days.count(i.firstDay + 1);
        b.second += i.days.count(i.firstDay + 7);
    }
    Json rows = Json::array();
    if (!active.empty()) {
        // Walks every day from the first active one to the last, so a quiet day still gets a row,
        // with zeros, and the series has no gaps.
        for (int64_t d = active.begin()->first; d <= active.rbegin()->first; ++d) {
            const int64_t n = fresh.count(d) ? fresh[d] : 0;
            Json row = {{"day", dayText(d)}, {"installs", n}, {"active", active.count(d) ? active[d] : 0}};
            // A return not yet possible is unknown, not zero.
            row["day1"] = n > 0 && d + 1 <= today ? Json(back[d].first) : Json(nullptr);
            // With today at 107, installs of day 100 get a day-7 number and those of day 101 get
            // null.
            row["day7"] = n > 0 && d + 7 <= today ? Json(back[d].second) : Json(nullptr);
            row["day1Share"] = d + 1 <= today ? share(back[d].first, n) : Json(nullptr);
            row["day7Share"] = d + 7 <= today ? share(back[d].second, n) : Json(nullptr);
            rows.push_back(std::move(row));
        }
    }
    return {{"days", rows}};
}

Json funnelReport(const std::map<std::string, Install>& installs, const std::vector<CountRow>& counts) {
    std::map<int, std::array<int64_t, 3>> levels;  // starts, completes, fails
    for (const CountRow& c : counts) {
        if (!c.level || *c.level < 1) continue;
        const int column = c.kind == "level_start"      ? 0
                           : c.kind == "level_complete" ? 1
                           : c.kind == "level_fail"     ? 2
                                                        : -1;
        // The counts are split by name as well as kind and level, so several rows can fall in one
        // cell and must be added up. A new level starts with three zeros.
        if (column >= 0) levels[*c.level][column] += c.count;
    }
    const int64_t total = static_cast<int64_t>(installs.size());
    auto reached = [&](int level) {
        int64_t n = 0;
        // Goes by the highest level started, so an install whose maximum is 7 counts as having
        // reached levels 1 to 7. The number can therefore not grow with the level, which keeps
        // dropOff between 0 and 1: 40 at one level and 30 at the next give 0.25.
        for (const auto& [id, i] : installs) n += i.maxLevel >= level;
        return n;
    };
    Json rows = Json::array();
    // Read before the loop, where levels[level] adds a zero row for each level without events.
    const int top = levels.empty() ? 0 : levels.rbegin()->first;
    for (int level = 1; level <= top; ++level) {
        const auto& c = levels[level];
        const int64_t here = reached(level), next = reached(level + 1);
        rows.push_back({{"level", level},
                        {"starts", c[0]},
                        {"completes", c[1]},
                        {"fails", c[2]},
                        {"reached", here},
                        {"reachedShare", share(here, total)},
                        // Of those who started this level, the share who never started the next.
                        {"dropOff", share(here - next, here)}});
    }
    return {{"installs", total}, {"levels", rows}};
}

Json adsReport(const std::vector<CountRow>& counts) {
    std::map<std::string, int64_t> rewarded;
    int64_t requests = 0, shown = 0, notReady = 0;
    for (const CountRow& c : counts) {
        if (c.kind != "custom") continue;
        // This name also begins with rw_, so it has to be tested before the prefix, or requests
        // would be listed as a reason.
        if (c.name == "rw_ad_impression") requests += c.count;
        else if (c.name.rfind("rw_", 0) == 0) rewarded[c.name] += c.count;
        else if (c.name == "interReady") shown += c.count;
        else if (c.name == "interNotReady") notReady += c.count;
    }
    Json reasons = Json::array();
    for (const auto& [name, n] : rewarded) reasons.push_back({{"reason", name}, {"count", n}});
    return {{"rewarded", {{"requests", requests}, {"byReason", reasons}}},
            {"interstitial", {{"shown", shown}, {"notReady", notReady}}}};
}

Json experimentsReport(const std::map<std::string, Install>& installs, const LiveConfig* config, int64_t today) {
    Json list = Json::array();
    if (!config) return {{"experiments", list}};
    for (const Experiment& e : config->experiments) {
        struct Tally {
            int64_t installs = 0, level10 = 0, fresh = 0, day1 = 0;
        };
        std::map<std::string, Tally> tally;
        for (const auto& [id, i] : installs) {
            // In the experiment: active on one of its days; the day-1 return counts the installs
            // that began during it and whose next day has come.
            const auto first = i.days.lower_bound(e.startDay);
            // For an experiment on days 100 to 110, an install active on 95 and 112 finds 112
            // here, past the end, and is left out.
            if (first == i.days.end() || *first > e.endDay) continue;
            Tally& t = tally[variantOf(e, id).name];
            ++t.installs;
            t.level10 += i.maxLevel >= 10;
            // The same condition guards the denominator and the returns, so an install that began
            // today does not count as one that stayed away.
            if (runsOn(e, i.firstDay) && i.firstDay + 1 <= today) {
                ++t.fresh;
                t.day1 += i.days.count(i.firstDay + 1);
            }
        }
        Json variants = Json::array();
        for (const Variant& v : e.variants) {
            // A variant that no install fell into gets an empty tally here, and wilson then writes
            // its shares as null.
            const Tally& t = tally[v.name];
            variants.push_back({{"name", v.name},
                                {"weight", v.weight},
                                {"installs", t.installs},
                                {"level10", wilson(t.level10, t.installs)},
                                {"day1", wilson(t.day1, t.fresh)}});
        }
        list.push_back({{"id", e.id},
                        {"start", dayText(e.startDay)},
                        {"end", dayText(e.endDay)},
                        {"running", runsOn(e, today)},
                        {"variants", variants}});
    }
    return {{"experiments", list}};
}

}  // namespace

Json wilson(int64_t successes, int64_t n) {
    Json out = {{"n", n}, {"successes", successes}};
    if (n <= 0) {
        out["share"] = nullptr;
        out["low"] = nullptr;
        out["high"] = nullptr;
        return out;
    }
    constexpr double z = 1.959963984540054;
    const double p = static_cast<double>(successes) / n, nn = static_cast<double>(n);
    // The interval stays useful at the extremes. For 0 of 10, centre and half are both about
    // 0.139, so the bounds are 0 and about 0.277, where a plain p plus or minus error would have
    // no width. The clamps below catch rounding just past 0 or 1.
    const double denom = 1 + z * z / nn;
    const double centre = (p + z * z / (2 * nn)) / denom;
    const double half = z * std::sqrt(p * (1 - p) / nn + z * z / (4 * nn * nn)) / denom;
    out["share"] = p;
    out["low"] = std::max(0.0, centre - half);
    out["high"] = std::min(1.0, centre + half);
    return out;
}

bool buildReport(EventStore& store, const LiveConfig* config, int64_t today, Report& out, std::string& error) {
    std::vector<ActivityRow> activity;
    std::vector<CountRow> counts;
    Totals totals;
    // Stops at the first read that fails, with that read's error and before anything in out is
    // changed.
    if (!store.activity(activity, error) || !store.counts(counts, error) || !store.totals(totals, error)) return false;
    const auto installs = installsOf(activity);
    out.summary = {{"installs", installs.size()},
                   {"sessions", totals.sessions},
                   {"batches", totals.batches},
                   {"events", totals.events},
                   {"dropped", totals.dropped}};
    out.days = daysReport(installs, today);
    out.funnel = funnelReport(installs, counts);
    out.ads = adsReport(counts);
    out.experiments = experimentsReport(installs, config, today);
    return true;
}

}  // namespace live

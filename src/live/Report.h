#pragma once
// The read endpoints' numbers, computed here once from the store's answers (EventStore.h),
// whichever store gave them. Each is a JSON document; the dashboard draws the same documents.
#include <string>

#include "live/EventStore.h"
#include "live/LiveConfig.h"
#include "platform/Json.h"

namespace live {

struct Report {
    ts::Json summary;  // installs, sessions, batches, events, dropped
    ts::Json days;  // installs and active installs by day, day-1/day-7 return by install day
    ts::Json funnel;  // one row per level
    ts::Json ads;  // rewarded requests by reason, interstitials shown and not ready
    ts::Json experiments;  // per experiment and variant, with 95 % intervals
};

// False with `error` when the store cannot answer. `today`: days since 1970 (UTC), the last
// day whose returns can be known.
bool buildReport(EventStore& store, const LiveConfig* config, int64_t today, Report& out, std::string& error);

// The Wilson score interval of `successes` out of `n` at 95 %: {n, successes, share, low, high};
// share and bounds null when n is 0.
ts::Json wilson(int64_t successes, int64_t n);

}  // namespace live

#pragma once
// The short funnel a designer reads from an analytics file (one JSON event a line) after
// an A/B run: levels started, completed and failed by level, rewarded requests by reason,
// interstitials shown.
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

struct AnalyticsFunnel {
    struct Level {
        int started = 0, completed = 0, failed = 0;
    };
    int events = 0;
    std::map<int, Level> levels;               // by displayed level
    int rewardedRequests = 0;                  // "rw_ad_impression"
    std::map<std::string, int> rewardedByReason;  // by ADManager::Buttons name
    int interstitialsShown = 0;                // "interReady": sent right before one shows
    int interstitialsNotReady = 0;
    std::vector<std::string> faults;           // "line N: ..." for lines skipped

    static AnalyticsFunnel read(std::istream& in);
    // Counts the events of one more file (the older one first); its faults' lines count from 1.
    void add(std::istream& in);
    std::string text() const;
};

/*
 * Builds the dashboard and sign-in pages as single HTML strings. dashboardPage walks the report
 * section by section; in one pass over a section's list it fills the chart series and the table
 * rows, so both show the same numbers. The chart functions return finished SVG figures, and cell
 * writes the table figures that carry a data-figure name. Nothing is kept between calls. A figure
 * the report leaves without a number becomes 0 as a count and a dash as a share.
 */
#include "live/Dashboard.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace live {

namespace {

using ts::Json;

// Escapes both quote kinds as well as the markup signs, so the result fits in element text and in
// attribute values. Working character by character means an ampersand added here is not escaped
// again.
std::string html(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Rounds to the given decimals: 3.14159 with 1 gives "3.1". The buffer cuts a longer result at 63
// characters.
std::string fixed(double v, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

// Null and other non-numbers read as 0, and a fraction is cut off.
int64_t whole(const Json& v) { return v.is_number() ? v.get<int64_t>() : 0; }

// "41.7 %", or "–" when unknown.
std::string percent(const Json& share) { return share.is_number() ? fixed(share.get<double>() * 100, 1) + " %" : "–"; }

// The figure name is escaped too, because ad reasons, experiment ids and variant names become part
// of it.
std::string cell(const std::string& figure, const std::string& shown) {
    return "<td data-figure=\"" + html(figure) + "\">" + html(shown) + "</td>";
}

// One value per label, in label order; the colour goes into the SVG unescaped, so it must be a
// fixed text from this code.
struct Series {
    std::string name, colour;
    std::vector<double> values;
};

// Grouped vertical bars, one group per label: every bar chart of the page.
std::string barChart(const std::string& title, const std::vector<std::string>& labels,
                     const std::vector<Series>& series, bool shares = false) {
    // These are viewBox units, which the style sheet scales to the page. The margins leave a plot
    // 504 wide (560 - 48 - 8) and 180 high (240 - 44 - 16).
    const double width = 560, height = 240, left = 48, bottom = 44, top = 16;
    // Shares start from a peak of 1, so their axis runs to 100% even when the bars are all low.
    double peak = shares ? 1 : 0;
    for (const Series& s : series)
        for (double v : s.values) peak = std::max(peak, v);
    // The peak is raised to a multiple of 4 because there are four steps: 9 becomes 12, with ticks
    // at 0, 3, 6, 9 and 12. The minimum of 4 keeps an all-zero chart from dividing by 0 below.
    if (!shares) peak = std::max(4.0, std::ceil(peak / 4) * 4);  // whole numbers on the ticks
    std::string svg = "<figure><figcaption>" + html(title) + "</figcaption><svg viewBox=\"0 0 " + fixed(width, 0) +
                      " " + fixed(height, 0) + "\" role=\"img\" aria-label=\"" + html(title) + "\">";
    const double plotW = width - left - 8, plotH = height - bottom - top;
    for (int tick = 0; tick <= 4; ++tick) {
        // SVG's y grows downwards, so tick 0 lies at 196, the foot of the plot, and tick 4 at 16,
        // its top.
        const double y = top + plotH * (1 - tick / 4.0);
        const double v = peak * tick / 4.0;
        svg += "<line x1=\"" + fixed(left, 0) + "\" x2=\"" + fixed(width - 8, 0) + "\" y1=\"" + fixed(y, 1) +
               "\" y2=\"" + fixed(y, 1) + "\" class=\"grid\"/><text x=\"" + fixed(left - 4, 0) + "\" y=\"" +
               fixed(y + 4, 1) + "\" class=\"axis\" text-anchor=\"end\">" +
               (shares ? fixed(v * 100, 0) + "%" : fixed(v, 0)) + "</text>";
    }
    // Counting at least one group avoids a division by 0 when there are no labels; the axis and
    // legend are still drawn.
    const size_t groups = std::max<size_t>(labels.size(), 1);
    // The bars share 80% of their group: 7 days with two series give groups of 72 and bars of
    // 28.8. The upper bound stops a chart with one or two groups from drawing huge blocks, the
    // lower one keeps bars visible when there are very many.
    const double groupW = plotW / groups,
                 barW = std::clamp(groupW * 0.8 / std::max<size_t>(series.size(), 1), 1.0, 56.0);
    // Up to 10 groups are all labelled; beyond that the step is the count divided by 10, rounded
    // up, so 30 days label every third group.
    for (size_t g = 0; g < labels.size(); ++g) {
        // Centres the bars in their group: two bars of 28.8 in a group of 72 leave 7.2 on either
        // side.
        const double x0 = left + g * groupW + (groupW - barW * series.size()) / 2;
        for (size_t s = 0; s < series.size(); ++s) {
            // A series shorter than the labels draws bars of height 0 for the rest.
            const double v = g < series[s].values.size() ? series[s].values[g] : 0;
            // The bar hangs from its top edge, so its y is the plot's foot less this height.
            const double h = plotH * v / peak;
            svg += "<rect x=\"" + fixed(x0 + s * barW, 1) + "\" y=\"" + fixed(top + plotH - h, 1) + "\" width=\"" +
                   fixed(barW * 0.92, 1) + "\" height=\"" + fixed(h, 1) + "\" fill=\"" + series[s].colour +
                   "\"><title>" +
                   html(series[s].name + " " + labels[g] + ": " + (shares ? fixed(v * 100, 1) + " %" : fixed(v, 0))) +
                   "</title></rect>";
        }
        // Every label when they fit, else a few.
        if (labels.size() <= 10 || g % ((labels.size() + 9) / 10) == 0)
            svg += "<text x=\"" + fixed(left + (g + 0.5) * groupW, 1) + "\" y=\"" + fixed(height - bottom + 14, 0) +
                   "\" class=\"axis\" text-anchor=\"middle\">" + html(labels[g]) + "</text>";
    }
    // The legend runs along the bottom, each entry starting where the estimate for the last one
    // ended.
    double lx = left;
    for (const Series& s : series) {
        svg += "<rect x=\"" + fixed(lx, 0) + "\" y=\"" + fixed(height - 14, 0) +
               "\" width=\"10\" height=\"10\" fill=\"" + s.colour + "\"/><text x=\"" + fixed(lx + 14, 0) + "\" y=\"" +
               fixed(height - 5, 0) + "\" class=\"axis\">" + html(s.name) + "</text>";
        // Text width can't be measured here, so it is estimated at 7.5 units a byte, plus 28 for
        // the colour box and gaps: "installs" takes 28 + 60 = 88.
        lx += 28 + 7.5 * s.name.size();
    }
    return svg + "</svg></figure>";
}

// One row per variant: the share as a dot and its 95 % interval as a line.
std::string intervalChart(const std::string& title, const Json& variants, const char* measure) {
    // The chart grows by 30 for each variant, with 30 more below for the axis; the 120 on the left
    // holds the variant names.
    const double width = 560, row = 30, left = 120;
    const double height = row * variants.size() + 30;
    std::string svg = "<figure><figcaption>" + html(title) + "</figcaption><svg viewBox=\"0 0 " + fixed(width, 0) +
                      " " + fixed(height, 0) + "\" role=\"img\" aria-label=\"" + html(title) + "\">";
    const double plotW = width - left - 16;
    for (int tick = 0; tick <= 4; ++tick) {
        // The axis covers 0 to 100% whatever the data, so the charts of different experiments can
        // be compared by eye.
        const double x = left + plotW * tick / 4.0;
        svg += "<line x1=\"" + fixed(x, 1) + "\" x2=\"" + fixed(x, 1) + "\" y1=\"0\" y2=\"" + fixed(height - 20, 0) +
               "\" class=\"grid\"/><text x=\"" + fixed(x, 1) + "\" y=\"" + fixed(height - 6, 0) +
               "\" class=\"axis\" text-anchor=\"middle\">" + fixed(tick * 25.0, 0) + "%</text>";
    }
    for (size_t i = 0; i < variants.size(); ++i) {
        const Json& v = variants[i];
        // The measure names a member of each variant, itself an object with share, low and high,
        // all fractions of 1.
        const Json& m = v[measure];
        // The middle of the row: the third variant (i = 2) sits at 60 + 15 = 75.
        const double y = row * i + row / 2;
        svg += "<text x=\"" + fixed(left - 8, 0) + "\" y=\"" + fixed(y + 4, 1) +
               "\" class=\"axis\" text-anchor=\"end\">" + html(v["name"].get<std::string>()) + "</text>";
        // With no share known the name still gets its row, but no dot or line; low and high are
        // read only past this point.
        if (!m["share"].is_number()) continue;
        // The plot is 424 wide (560 - 120 - 16), so a bound of 0.5 falls at 120 + 212 = 332.
        const double lo = left + plotW * m["low"].get<double>(), hi = left + plotW * m["high"].get<double>();
        const double at = left + plotW * m["share"].get<double>();
        svg += "<line x1=\"" + fixed(lo, 1) + "\" x2=\"" + fixed(hi, 1) + "\" y1=\"" + fixed(y, 1) + "\" y2=\"" +
               fixed(y, 1) + "\" class=\"interval\"/><circle cx=\"" + fixed(at, 1) + "\" cy=\"" + fixed(y, 1) +
               "\" r=\"5\" class=\"dot\"/>";
    }
    return svg + "</svg></figure>";
}

// Gives the share with its bounds, such as "41.7 % (38.2–45.3)", or a lone dash when there is no
// share, in which case the bounds are not read.
std::string intervalText(const Json& m) {
    if (!m["share"].is_number()) return "–";
    return percent(m["share"]) + " (" + fixed(m["low"].get<double>() * 100, 1) + "–" +
           fixed(m["high"].get<double>() * 100, 1) + ")";
}

// Placed inside both pages, so neither needs a style sheet request. The class names here must
// match those the chart functions write.
constexpr const char* kStyle = R"css(
body{font:15px/1.4 system-ui,sans-serif;margin:0 auto;max-width:760px;padding:16px;color:#1d2333;background:#f6f7fb}
h1{font-size:22px}h2{font-size:18px;margin-top:32px}
table{border-collapse:collapse;width:100%;background:#fff;font-variant-numeric:tabular-nums}
td,th{padding:4px 8px;border-bottom:1px solid #e3e6ef;text-align:right;white-space:nowrap}
.wrap{overflow-x:auto}th:first-child,td:first-child{text-align:left}
figure{margin:12px 0;background:#fff;padding:8px}figcaption{font-weight:600;margin-bottom:4px}
svg{width:100%;height:auto}.grid{stroke:#e3e6ef}.axis{font-size:13px;fill:#5b6275}
.interval{stroke:#3d5afe;stroke-width:3}.dot{fill:#ff6d00}
.cards{display:flex;flex-wrap:wrap;gap:8px}.cards div{background:#fff;padding:8px 12px;min-width:90px}
.cards b{display:block;font-size:22px}
)css";

}  // namespace

// The report is taken as complete: sections, lists and text members are read without checking that
// they exist, and only numbers may be null.
std::string dashboardPage(const Report& r) {
    std::string page =
        "<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
        "content=\"width=device-width,initial-scale=1\"><title>Tallstack live</title><style>" +
        std::string(kStyle) + "</style></head><body><h1>Tallstack live</h1>";

    page += "<div class=\"cards\">";
    // Each key serves three times: as the card's caption, as the member read from the summary, and
    // in the figure name, as in "summary.installs".
    for (const char* key : {"installs", "sessions", "batches", "events", "dropped"})
        page += "<div>" + std::string(key) + "<b data-figure=\"summary." + key + "\">" +
                std::to_string(whole(r.summary[key])) + "</b></div>";
    page += "</div>";

    // Installs and activity by day; returns by install day.
    std::vector<std::string> days;
    // These four series and the day labels are filled side by side in the loop below, so that
    // index i means the same day in each.
    Series fresh{"installs", "#3d5afe", {}}, active{"active installs", "#00b894", {}};
    Series day1{"day-1 return", "#ff6d00", {}}, day7{"day-7 return", "#8e44ad", {}};
    std::string dayRows;
    for (const Json& d : r.days["days"]) {
        const std::string day = d["day"].get<std::string>();
        // Drops the year to keep the axis labels short: "2024-03-09" becomes "03-09". The table
        // and the figure names keep the full day.
        days.push_back(day.substr(5));
        fresh.values.push_back(whole(d["installs"]));
        active.values.push_back(whole(d["active"]));
        // The chart draws an unknown return as a bar of height 0, just like a real 0; the table
        // tells them apart, with a dash for the unknown one.
        day1.values.push_back(d["day1Share"].is_number() ? d["day1Share"].get<double>() : 0);
        day7.values.push_back(d["day7Share"].is_number() ? d["day7Share"].get<double>() : 0);
        dayRows += "<tr><td>" + day + "</td>" +
                   cell("days." + day + ".installs", std::to_string(whole(d["installs"]))) +
                   cell("days." + day + ".active", std::to_string(whole(d["active"]))) +
                   cell("days." + day + ".day1", percent(d["day1Share"])) +
                   cell("days." + day + ".day7", percent(d["day7Share"])) + "</tr>";
    }
    page += "<h2>Installs by day</h2>" + barChart("Installs and active installs by day", days, {fresh, active});
    // The last argument switches the chart to shares, with a percent axis.
    page += barChart("Day-1 and day-7 return by install day", days, {day1, day7}, true);
    page +=
        "<div class=\"wrap\"><table><tr><th>Day</th><th>Installs</th><th>Active</th><th>Day-1 return</th><th>Day-7 "
        "return</th></tr>" +
        dayRows + "</table></div>";

    // The level funnel.
    std::vector<std::string> levels;
    // Only the reached counts are charted; starts, completes, fails and drop-off appear in the
    // table alone.
    Series reached{"installs that reached it", "#3d5afe", {}};
    std::string levelRows;
    for (const Json& l : r.funnel["levels"]) {
        const std::string n = std::to_string(whole(l["level"]));
        levels.push_back(n);
        reached.values.push_back(whole(l["reached"]));
        levelRows += "<tr><td>" + n + "</td>" + cell("funnel." + n + ".starts", std::to_string(whole(l["starts"]))) +
                     cell("funnel." + n + ".completes", std::to_string(whole(l["completes"]))) +
                     cell("funnel." + n + ".fails", std::to_string(whole(l["fails"]))) +
                     cell("funnel." + n + ".reached", std::to_string(whole(l["reached"]))) +
                     cell("funnel." + n + ".dropOff", percent(l["dropOff"])) + "</tr>";
    }
    page += "<h2>Level funnel</h2>" + barChart("Installs that reached each level", levels, {reached});
    page +=
        "<div "
        "class=\"wrap\"><table><tr><th>Level</th><th>Starts</th><th>Completes</th><th>Fails</th><th>Reached</"
        "th><th>Drop-off</th></"
        "tr>" +
        levelRows + "</table></div>";

    // Ads.
    std::vector<std::string> reasons;
    Series rewarded{"rewarded requests", "#ff6d00", {}};
    std::string adRows;
    for (const Json& a : r.ads["rewarded"]["byReason"]) {
        // The raw reason goes to the chart and to cell, which escape it themselves; the plain
        // table cell needs html here.
        const std::string reason = a["reason"].get<std::string>();
        reasons.push_back(reason);
        rewarded.values.push_back(whole(a["count"]));
        adRows += "<tr><td>" + html(reason) + "</td>" +
                  cell("ads.rewarded." + reason, std::to_string(whole(a["count"]))) + "</tr>";
    }
    const Json& inter = r.ads["interstitial"];
    page += "<h2>Ads</h2>" + barChart("Rewarded impressions by reason", reasons, {rewarded});
    // One series with two labels, so both counts stand as bars of one colour on a common scale.
    page += barChart("Interstitials", {"shown", "not ready"},
                     {{"interstitials", "#00b894", {double(whole(inter["shown"])), double(whole(inter["notReady"]))}}});
    page +=
        "<div class=\"wrap\"><table><tr><th>Rewarded reason</th><th>Requests</th></tr><tr><td>all "
        "(rw_ad_impression)</td>" +
        cell("ads.rewarded.requests", std::to_string(whole(r.ads["rewarded"]["requests"]))) + "</tr>" + adRows +
        "<tr><td>interstitials shown</td>" + cell("ads.interstitial.shown", std::to_string(whole(inter["shown"]))) +
        "</tr><tr><td>interstitials not ready</td>" +
        cell("ads.interstitial.notReady", std::to_string(whole(inter["notReady"]))) + "</tr></table></div>";

    // Experiments, variants side by side.
    page += "<h2>Experiments</h2>";
    // The heading stays with a note under it, and the loop then has nothing to draw.
    if (r.experiments["experiments"].empty()) page += "<p>No experiments in the configuration.</p>";
    for (const Json& e : r.experiments["experiments"]) {
        const std::string id = e["id"].get<std::string>();
        page += "<h3>" + html(id) + " <small>" + e["start"].get<std::string>() + " to " + e["end"].get<std::string>() +
                (e["running"].get<bool>() ? ", running" : "") + "</small></h3>";
        // The same variants are drawn twice, once per measure; the last argument must be the name
        // of a member that each variant has.
        page += intervalChart(id + ": level 10 reached (95 % interval)", e["variants"], "level10");
        page += intervalChart(id + ": day-1 return (95 % interval)", e["variants"], "day1");
        page +=
            "<div class=\"wrap\"><table><tr><th>Variant</th><th>Weight</th><th>Installs</th><th>Level 10</th><th>Day-1 "
            "return</th></tr>";
        for (const Json& v : e["variants"]) {
            // Left unescaped, since cell escapes the whole name. Experiment "e1" with variant "a"
            // gives figures such as "experiments.e1.a.day1".
            const std::string key = "experiments." + id + "." + v["name"].get<std::string>();
            page += "<tr><td>" + html(v["name"].get<std::string>()) + "</td><td>" + std::to_string(whole(v["weight"])) +
                    "</td>" + cell(key + ".installs", std::to_string(whole(v["installs"]))) +
                    cell(key + ".level10", intervalText(v["level10"])) + cell(key + ".day1", intervalText(v["day1"])) +
                    "</tr>";
        }
        page += "</table></div>";
    }
    return page + "</body></html>\n";
}

// Three outcomes: a closed notice with no form when no token is set, the form alone, or the form
// under a message after a wrong token.
std::string signInPage(bool tokenSet, bool wrong) {
    std::string page =
        "<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
        "content=\"width=device-width,initial-scale=1\"><title>Tallstack live</title><style>" +
        std::string(kStyle) + "</style></head><body><h1>Tallstack live</h1>";
    // Checked first, so without a token set the wrong flag has no effect.
    if (!tokenSet)
        return page + "<p>The dashboard is closed: the server's settings file sets no readToken.</p></body></html>\n";
    if (wrong) page += "<p>That is not the read token.</p>";
    return page +
           "<form method=\"post\" action=\"/dashboard\"><label>Read token <input type=\"password\" name=\"token\" "
           "autocomplete=\"current-password\" required></label> <button>Open</button></form></body></html>\n";
}

}  // namespace live

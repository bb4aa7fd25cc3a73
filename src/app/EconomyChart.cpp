/*
 * Builds one SVG text with three panels stacked on a page of fixed width: rewards per level, coins
 * added up over the levels, and upgrade prices per step. Each panel maps coins to pixels with its
 * own rounded axis, and helpers turn levels into x positions so that the first two panels line up.
 * A simulated purchase of each upgrade ladder links the last two: it places the dots on the coin
 * line and fills the tags over the price bars. Elements are appended in drawing order, so later
 * ones lie on top.
 */
#include "app/EconomyChart.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "app/MarkupText.h"
#include "core/EX_GameManager.h"

namespace {

// All lengths are SVG user units. The margins leave 1000 - 90 - 30 = 880 for the plot; the wide
// left one holds the coin labels.
constexpr float kWidth = 1000.0f;
constexpr float kLeft = 90.0f, kRight = 30.0f;
constexpr float kPlotWidth = kWidth - kLeft - kRight;
constexpr float kPanelHeight = 230.0f;
constexpr int kTicks = 5;

constexpr const char* kPlain = "#3bb552";
constexpr const char* kTriple = "#f2b51d";
constexpr const char* kCoins = "#2a7de1";
constexpr const char* kStack = "#7b52d9";
constexpr const char* kIncome = "#e8702a";
constexpr const char* kSkin = "#d43f6b";
constexpr const char* kGrid = "#d9dde6";
constexpr const char* kInk = "#1d2333";

std::string money(int64_t coins) { return EX_GameManager::prettyCurrency(coins, "$"); }

// One decimal is enough for positions and keeps the file small.
std::string num(float v) {
    char s[32];
    std::snprintf(s, sizeof s, "%.1f", static_cast<double>(v));
    return s;
}

// The top of an axis that holds `most`, its ticks on a round step: 1, 2, 2.5, 4 or 5 times a
// power of ten (whole coins: 2.5 from 10 on).
int64_t axisTop(int64_t most) {
    // Tries steps from small to large until kTicks of them reach `most`. For 730 the steps up to
    // 50 give at most 250, 100 gives 500, and 200 gives 1000, which is returned. Zero or less ends
    // at the first step with a top of 5, so the result is above zero.
    for (int64_t power = 1;; power *= 10)
        for (const int64_t tenths : {10, 20, 25, 40, 50}) {
            const int64_t tick = power * tenths / 10;
            // The first test drops steps that integer division has rounded: 2.5 at power 1 becomes
            // 2, and 2 * 10 is not 25. So 12 goes from step 2 (top 10) to step 4 and a top of 20.
            if (tick * 10 == power * tenths && tick * kTicks >= most) return tick * kTicks;
        }
}

// One panel: a y axis in coins over a plot area, with grid lines and labels.
struct Panel {
    // Upper edge of the plot area; the title and the note stand above it, the axis labels below.
    float top;
    // Coins at the upper edge. It is a divisor, so it must be above zero, and a multiple of kTicks
    // keeps the grid labels exact; axisTop() gives both.
    int64_t max;

    // SVG's y grows downwards, so more coins mean a smaller y. With top 110 and max 1000, 0 coins
    // lie at 340, 250 at 282.5 and 1000 at 110.
    float y(int64_t coins) const {
        return top + kPanelHeight - kPanelHeight * static_cast<float>(coins) / static_cast<float>(max);
    }
    // Call it before adding the panel's bars and lines, or the grid would be painted over them.
    void draw(std::string& svg, const std::string& title, const std::string& note) const {
        svg += "<text x=\"" + num(kLeft) + "\" y=\"" + num(top - 30) + "\" class=\"title\">" + markupText(title) +
               "</text>\n";
        svg += "<text x=\"" + num(kLeft) + "\" y=\"" + num(top - 12) + "\" class=\"note\">" + markupText(note) +
               "</text>\n";
        for (int i = 0; i <= kTicks; ++i) {
            // Dividing first loses nothing, as max is a multiple of kTicks.
            const int64_t v = max / kTicks * i;
            const std::string at = num(y(v));
            svg += "<line x1=\"" + num(kLeft) + "\" x2=\"" + num(kLeft + kPlotWidth) + "\" y1=\"" + at + "\" y2=\"" + at +
                   "\" stroke=\"" + kGrid + "\"/>";
            svg += "<text x=\"" + num(kLeft - 8) + "\" y=\"" + num(y(v) + 4) + "\" class=\"axis\" text-anchor=\"end\">" +
                   money(v) + "</text>\n";
        }
    }
};

// x of the middle of level `level`'s band (1-based) among `count`, and the band's width.
float bandWidth(int count) { return kPlotWidth / static_cast<float>(std::max(count, 1)); }
// With 10 levels a band is 88 wide, so level 1 sits at 90 + 44 = 134 and level 3 at 90 + 2.5 * 88
// = 310.
float bandMiddle(int level, int count) { return kLeft + (static_cast<float>(level) - 0.5f) * bandWidth(count); }

// `data` goes into the tag as it is, so callers must pass finished attributes; `tip` is escaped
// here and becomes the hover text.
std::string rect(const char* cls, const char* fill, float x, float y, float w, float h, const std::string& data,
                 const std::string& tip) {
    return "<rect class=\"" + std::string(cls) + "\" x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) +
           "\" height=\"" + num(std::max(h, 0.0f)) + "\" fill=\"" + fill + "\" " + data + "><title>" +
           markupText(tip) + "</title></rect>\n";
}

std::string levelAxis(const Panel& p, int count) {
    std::string svg;
    for (int level = 1; level <= count; ++level)
        svg += "<text x=\"" + num(bandMiddle(level, count)) + "\" y=\"" + num(p.top + kPanelHeight + 16) +
               "\" class=\"axis\" text-anchor=\"middle\">" + std::to_string(level) + "</text>";
    svg += "<text x=\"" + num(kLeft + kPlotWidth) + "\" y=\"" + num(p.top + kPanelHeight + 32) +
           "\" class=\"axis\" text-anchor=\"end\">level</text>\n";
    return svg;
}

// A skin's unlock: a dashed line after the level that unlocks it, named at the top.
std::string skinLines(const Panel& p, const EconomyTables& tables, int count, bool named) {
    // The line stands on the right edge of the level's band, between it and the next level: for
    // level 3 of 10 at x = 90 + 3 * 88 = 354.
    std::string svg;
    for (const EconomyTables::Skin& s : tables.skins) {
        // Skins outside the played levels have no place on the axis; the chart's closing note
        // names them instead.
        if (s.level < 1 || s.level > count) continue;
        const std::string x = num(kLeft + bandWidth(count) * static_cast<float>(s.level));
        svg += "<line class=\"skin\" data-level=\"" + std::to_string(s.level) + "\" data-id=\"" + markupText(s.id) +
               "\" x1=\"" + x + "\" x2=\"" + x + "\" y1=\"" + num(p.top) + "\" y2=\"" + num(p.top + kPanelHeight) +
               "\" stroke=\"" + kSkin + "\" stroke-dasharray=\"5 4\"><title>" +
               markupText(s.name + " unlocks after level " + std::to_string(s.level)) + "</title></line>";
        if (named)
            svg += "<text x=\"" + x + "\" y=\"" + num(p.top + 12) + "\" class=\"skinName\" text-anchor=\"end\" dx=\"-4\">" +
                   markupText(s.name) + "</text>";
        svg += "\n";
    }
    return svg;
}

// `y` is the baseline of the text, and the swatch starts 10 above it.
std::string legend(float x, float y, const std::vector<std::pair<const char*, std::string>>& keys) {
    std::string svg;
    for (const auto& [color, text] : keys) {
        svg += "<rect x=\"" + num(x) + "\" y=\"" + num(y - 10) + "\" width=\"12\" height=\"12\" fill=\"" + color +
               "\"/><text x=\"" + num(x + 18) + "\" y=\"" + num(y) + "\" class=\"axis\">" + markupText(text) +
               "</text>";
        // SVG gives no text width here, so the next key's place is estimated: 30 for swatch and
        // gaps plus 7.5 per character, 120 for "plain reward".
        x += 30.0f + 7.5f * static_cast<float>(text.size());
    }
    return svg + "\n";
}

}  // namespace

// Returns for each step the level after which it is bought, 0 if the coins never suffice. Rewards
// 100, 50, 200 and steps 80, 20, 150, 500 give 1, 1, 3, 0: the first 100 pays two steps, and 350 -
// 100 = 250 pays the third after level 3.
std::vector<int> affordableAfter(const std::vector<BotReportRow>& rows, const std::vector<int64_t>& steps) {
    std::vector<int> after(steps.size(), 0);
    int64_t coins = 0, spent = 0;
    size_t next = 0;
    for (const BotReportRow& row : rows) {
        coins += row.steered.reward;
        // A loop, since one reward may pay several steps. Steps are bought strictly in order, so a
        // cheap one behind a dear one has to wait.
        while (next < steps.size() && coins - spent >= steps[next]) {
            spent += steps[next];
            after[next++] = row.level;
        }
    }
    return after;
}

// Expects the rows in play order with levels 1, 2, 3 and so on, because `cumulative` is looked up
// by level - 1.
std::string economyChartSvg(const std::vector<BotReportRow>& rows, const EconomyTables& tables) {
    const int count = static_cast<int>(rows.size());
    std::vector<int64_t> cumulative;
    int64_t most = 1, total = 0;
    for (const BotReportRow& r : rows) {
        total += r.steered.reward;
        cumulative.push_back(total);
        // The x3 claim shares the axis with the plain reward, so both count towards its top.
        most = std::max({most, r.steered.rewardX3, static_cast<int64_t>(r.steered.reward)});
    }
    // The longer ladder sets the number of bands, so step n of both upgrades shares one band.
    const size_t steps = std::max(tables.stackPrices.size(), tables.incomePrices.size());
    int64_t dearest = 1;
    for (const auto* ladder : {&tables.stackPrices, &tables.incomePrices})
        for (const int64_t p : *ladder) dearest = std::max(dearest, p);

    // The tops come to 110, 450 and 790 and the page height to 1110. The 110 between panels must
    // hold the axis labels of the upper one (down to 32 below it) and the title of the next (from
    // 30 above it).
    const Panel rewards{110.0f, axisTop(most)};
    const Panel coins{rewards.top + kPanelHeight + 110.0f, axisTop(std::max<int64_t>(total, 1))};
    const Panel prices{coins.top + kPanelHeight + 110.0f, axisTop(dearest)};
    const float height = prices.top + kPanelHeight + 90.0f;

    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(kWidth) + "\" height=\"" + num(height) +
                      "\" viewBox=\"0 0 " + num(kWidth) + " " + num(height) + "\" font-family=\"DejaVu Sans, sans-serif\">\n";
    svg += "<style>.title{font-size:17px;font-weight:bold;fill:" + std::string(kInk) + "}.note{font-size:12px;fill:#5a6275}"
           ".axis{font-size:11px;fill:" + kInk + "}.skinName{font-size:11px;fill:" + kSkin + "}.tag{font-size:10px;fill:" +
           kInk + "}</style>\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    svg += "<text x=\"" + num(kLeft) + "\" y=\"36\" class=\"title\" style=\"font-size:21px\">The economy of " +
           std::to_string(count) + (count == 1 ? " level" : " levels") +
           ", played by the level bot from a fresh player</text>\n";

    // Rewards: the plain and the x3 claim of each level side by side.
    rewards.draw(svg, "Reward per level", "what the level-complete panel pays: plain, or x3 after a rewarded video");
    // Two bars fill at most 72% of the band, which leaves a gap between levels. The limit of 40
    // takes effect with 7 levels or fewer.
    const float band = bandWidth(count), bar = std::min(band * 0.36f, 40.0f);
    for (const BotReportRow& r : rows) {
        const float mid = bandMiddle(r.level, count);
        const std::string level = "data-level=\"" + std::to_string(r.level) + "\" ";
        const std::string name = "Level " + std::to_string(r.level) + " (" + r.steered.name + "): ";
        const int64_t plain = r.steered.reward;
        // The two bars meet at the band's middle, plain on the left and x3 on the right. Each
        // starts at its value's y and reaches down to the zero line.
        svg += rect("plain", kPlain, mid - bar, rewards.y(plain), bar, rewards.y(0) - rewards.y(plain),
                    level + "data-coins=\"" + std::to_string(plain) + "\"", name + money(plain) + " plain");
        svg += rect("x3", kTriple, mid, rewards.y(r.steered.rewardX3), bar, rewards.y(0) - rewards.y(r.steered.rewardX3),
                    level + "data-coins=\"" + std::to_string(r.steered.rewardX3) + "\"",
                    name + money(r.steered.rewardX3) + " with the x3 claim");
    }
    svg += levelAxis(rewards, count) + skinLines(rewards, tables, count, true);
    svg += legend(kLeft + kPlotWidth - 330.0f, rewards.top - 30.0f,
                  {{kPlain, "plain reward"}, {kTriple, "x3 reward"}, {kSkin, "skin unlocks"}});

    // Coins: what the plain rewards add up to, and where each upgrade step can be paid.
    coins.draw(svg, "Coins of a player who always takes the plain reward",
               "dots: the level after which an upgrade step can be paid, buying only that upgrade, each step at once");
    std::string line;
    // The index is 0-based and levels are 1-based, hence the + 1 for the position and for the dots
    // below.
    for (size_t i = 0; i < cumulative.size(); ++i)
        line += (i ? " " : "") + num(bandMiddle(static_cast<int>(i) + 1, count)) + "," + num(coins.y(cumulative[i]));
    svg += "<polyline points=\"" + line + "\" fill=\"none\" stroke=\"" + kCoins + "\" stroke-width=\"2.5\"/>\n";
    for (size_t i = 0; i < cumulative.size(); ++i)
        svg += "<circle class=\"coins\" data-level=\"" + std::to_string(i + 1) + "\" data-coins=\"" +
               std::to_string(cumulative[i]) + "\" cx=\"" + num(bandMiddle(static_cast<int>(i) + 1, count)) + "\" cy=\"" +
               num(coins.y(cumulative[i])) + "\" r=\"4\" fill=\"" + kCoins + "\"><title>" +
               markupText("After level " + std::to_string(i + 1) + ": " + money(cumulative[i]) + " coins earned") +
               "</title></circle>\n";
    // Shared by the coins and the prices panel. `side` puts stack to the left and income to the
    // right in both; `ladder` points into `tables`, so nothing is copied.
    const struct {
        const char* name;
        const char* cls;
        const char* color;
        const std::vector<int64_t>* ladder;
        float side;
    } kLadders[] = {{"Stack", "stack", kStack, &tables.stackPrices, -1.0f},
                    {"Income", "income", kIncome, &tables.incomePrices, 1.0f}};
    for (const auto& u : kLadders) {
        // Each ladder is tried against the whole income by itself, so the two sets of dots cannot
        // be added up to one player's purchases.
        const std::vector<int> after = affordableAfter(rows, *u.ladder);
        // Steps paid after the same level stack up beside the line, one tag each.
        std::vector<int> atLevel(static_cast<size_t>(count) + 1, 0);
        for (size_t s = 0; s < after.size(); ++s) {
            // Steps that are never paid have no dot here; the price panel still shows them.
            if (after[s] == 0) continue;
            // Counts the tags already placed at this level, so the first gets n = 0. The vector
            // has one slot more than there are levels because level numbers index it directly.
            const int n = atLevel[static_cast<size_t>(after[s])]++;
            const float x = bandMiddle(after[s], count) + u.side * 12.0f;
            // The first tag sits 10 above the coin line and each further one 14 higher; with a
            // radius of 6 that leaves 2 between the circles.
            const float y = coins.y(cumulative[static_cast<size_t>(after[s] - 1)]) - 14.0f * static_cast<float>(n) - 10.0f;
            svg += "<g class=\"" + std::string(u.cls) + "Affordable\" data-step=\"" + std::to_string(s + 1) +
                   "\" data-level=\"" + std::to_string(after[s]) + "\"><title>" +
                   markupText(std::string(u.name) + " step " + std::to_string(s + 1) + " (" + money((*u.ladder)[s]) +
                              ") can be paid after level " + std::to_string(after[s])) +
                   "</title><circle cx=\"" + num(x) + "\" cy=\"" + num(y) + "\" r=\"6\" fill=\"" + u.color +
                   "\"/><text x=\"" + num(x) + "\" y=\"" + num(y + 3.5f) +
                   "\" text-anchor=\"middle\" style=\"font-size:8px;fill:#fff;font-weight:bold\">" +
                   std::to_string(s + 1) + "</text></g>\n";
        }
    }
    // The skin lines are repeated without names, which the panel above already shows.
    svg += levelAxis(coins, count) + skinLines(coins, tables, count, false);
    svg += legend(kLeft + kPlotWidth - 330.0f, coins.top - 30.0f,
                  {{kCoins, "coins earned"}, {kStack, "stack step"}, {kIncome, "income step"}});

    // Prices: each step of each upgrade, tagged with the level after which it can be paid.
    prices.draw(svg, "Upgrade price ladders", "the price of each step; the tag: the level after which it can be paid "
                                              "(as above), \u2014 when these levels do not earn it");
    // The max() keeps the division valid when both ladders are empty.
    const float stepBand = kPlotWidth / static_cast<float>(std::max<size_t>(steps, 1));
    const float stepBar = std::min(stepBand * 0.36f, 26.0f);
    for (const auto& u : kLadders) {
        // The same calculation as for the dots, so tags and dots agree on the level.
        const std::vector<int> after = affordableAfter(rows, *u.ladder);
        for (size_t s = 0; s < u.ladder->size(); ++s) {
            const int64_t price = (*u.ladder)[s];
            const float mid = kLeft + (static_cast<float>(s) + 0.5f) * stepBand;
            // Stack ends at the band's middle and income starts there, so a step that only one
            // ladder has leaves the other half empty.
            const float x = u.side < 0 ? mid - stepBar : mid;
            const std::string when = after[s] ? "after level " + std::to_string(after[s]) : "not within these levels";
            svg += rect(u.cls, u.color, x, prices.y(price), stepBar, prices.y(0) - prices.y(price),
                        "data-step=\"" + std::to_string(s + 1) + "\" data-coins=\"" + std::to_string(price) +
                            "\" data-affordable=\"" + std::to_string(after[s]) + "\"",
                        std::string(u.name) + " step " + std::to_string(s + 1) + ": " + money(price) + ", " + when);
            svg += "<text x=\"" + num(x + stepBar * 0.5f) + "\" y=\"" + num(prices.y(price) - 4) +
                   "\" class=\"tag\" text-anchor=\"middle\">" + (after[s] ? std::to_string(after[s]) : "\u2014") +
                   "</text>\n";
        }
    }
    // Numbered once per band rather than per ladder, up to the end of the longer one.
    for (size_t s = 0; s < steps; ++s)
        svg += "<text x=\"" + num(kLeft + (static_cast<float>(s) + 0.5f) * stepBand) + "\" y=\"" +
               num(prices.top + kPanelHeight + 16) + "\" class=\"axis\" text-anchor=\"middle\">" + std::to_string(s + 1) +
               "</text>";
    svg += "<text x=\"" + num(kLeft + kPlotWidth) + "\" y=\"" + num(prices.top + kPanelHeight + 32) +
           "\" class=\"axis\" text-anchor=\"end\">step</text>\n";
    svg += legend(kLeft + kPlotWidth - 330.0f, prices.top - 30.0f, {{kStack, "stack"}, {kIncome, "income"}});

    // Skins beyond the levels played, and the one owned from the start, in words.
    std::string later;
    // Uses the same range test as skinLines(), so each skin is either marked in the panels or
    // named here.
    for (const EconomyTables::Skin& s : tables.skins)
        if (s.level < 1 || s.level > count)
            later += (later.empty() ? "" : ", ") + s.name +
                     (s.level < 1 ? std::string(" from the start") : " after level " + std::to_string(s.level));
    if (!later.empty())
        svg += "<text x=\"" + num(kLeft) + "\" y=\"" + num(height - 40) + "\" class=\"note\">" +
               markupText("Skins not marked above: " + later) + "</text>\n";
    return svg + "</svg>\n";
}

bool writeEconomyChart(const std::string& path, const std::vector<BotReportRow>& rows, const EconomyTables& tables,
                       std::string& error) {
    // Binary mode keeps the line ends the same on every platform, and an existing file is
    // replaced.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << economyChartSvg(rows, tables);
    // Closed before the test because buffered text may reach the disk only now. A file that could
    // not be opened also ends up here, as writing to a failed stream does nothing.
    out.close();
    if (!out) {
        error = "cannot write '" + path + "'";
        return false;
    }
    return true;
}

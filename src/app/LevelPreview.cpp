/*
 * Builds a folder's preview page by joining three results for each level file: the reader's
 * faults, the bot report's row and the drawn map. The folder is read and the bot report played
 * once up front; then one loop pairs each file with its report row, draws and writes its PNG and
 * prints a line about it. The rows gathered there become the HTML table at the end, so a file that
 * fails still gets its row. The status is 0 only when no file had a fault and each picture was
 * written.
 */
#include "app/LevelPreview.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/BotReport.h"
#include "app/MarkupText.h"
#include "platform/render/ImageFile.h"
#include "content/LevelFolder.h"
#include "content/LevelReader.h"

namespace fs = std::filesystem;

namespace {

// Points into the sources and bot vectors of previewLevels, so both must be complete before the
// first row is made and must not grow or go away while rows are in use.
struct PreviewRow {
    const LevelSource* source = nullptr;
    std::vector<std::string> faults;  // "file:line: fault", as --validate-levels prints them
    const BotReportRow* bot = nullptr;
    std::string picture;              // file name in the output folder; "" when none was drawn
    std::string drawError;
};

// A result longer than 31 characters is cut to fit the buffer. The format may carry a unit:
// "%.1fx" with 2.5 gives "2.5x".
std::string cell(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Leaves the table, body and html elements open; previewLevels closes them after the last row. The
// ten headings must match the cells of pageRow: level, map, seven bot results and the fault count.
const char* kPageHead = R"(<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Level previews</title>
<style>
body{font-family:"DejaVu Sans",sans-serif;margin:24px;color:#1d2333;background:#f4f5f8}
table{border-collapse:collapse;background:#fff}
th,td{border:1px solid #d9dde6;padding:6px 10px;vertical-align:top;text-align:left}
th{background:#e9ecf3}
td.num{text-align:right;white-space:nowrap}
td.map img{display:block;max-width:1000px}
.faults{color:#b3261e;font-family:"DejaVu Sans Mono",monospace;white-space:pre-wrap;margin:0}
.file{color:#5a6275;font-size:12px}
</style></head><body>
<h1>Level previews</h1>
<p>Each map reads like a page: the track runs left to right in strips from the top, the runner's
left side up. The dark line is the path the level bot steered, tagged with its hand score; gold
lines are stage ends; numbers below the track are z.</p>
<table>
<tr><th>level</th><th>map</th><th>finished</th><th>hand score</th><th>column height</th><th>multiplier</th><th>reward</th><th>careless reward</th><th>run time</th><th>faults</th></tr>
)";

std::string pageRow(const PreviewRow& r) {
    const std::string file = fs::path(r.source->path).filename().string();
    std::string html = "<tr><td>";
    if (r.bot) html += std::to_string(r.bot->level) + ". " + markupText(r.bot->steered.name) + "<br>";
    html += "<span class=\"file\">" + markupText(file) + "</span></td>";
    // A draw error takes the place of the picture just as faults do, so the image link is written
    // only when neither is present.
    if (!r.faults.empty() || !r.drawError.empty()) {
        std::string text;
        for (const std::string& f : r.faults) text += f + "\n";
        if (!r.drawError.empty()) text += "no map: " + r.drawError + "\n";
        html += "<td class=\"map\"><pre class=\"faults\">" + markupText(text) + "</pre></td>";
    } else {
        html += "<td class=\"map\"><img src=\"" + linkText(r.picture) + "\" alt=\"map of " + markupText(file) + "\"></td>";
    }
    if (r.bot) {
        const LevelRunResult& b = r.bot->steered;
        html += "<td>" + std::string(b.finished ? "yes" : "no") + "</td>";
        html += "<td class=\"num\">" + cell("%.0f", static_cast<double>(b.handScore)) + "</td>";
        html += "<td class=\"num\">" + cell("%.1f", static_cast<double>(b.pileHeight)) + "</td>";
        html += "<td class=\"num\">" + cell("%.1fx", static_cast<double>(b.multiplier)) + "</td>";
        html += "<td class=\"num\">" + std::to_string(b.reward) + "</td>";
        html += "<td class=\"num\">" + std::to_string(r.bot->carelessReward) + "</td>";
        html += "<td class=\"num\">" + cell("%.1fs", static_cast<double>(b.runSeconds)) + "</td>";
    } else {
        // Spans the seven bot columns, so the fault count still lands under its heading; change it
        // along with the cells above.
        html += "<td colspan=\"7\">not played: the game skips a file with faults</td>";
    }
    html += "<td>" + std::string(r.faults.empty() ? "none" : std::to_string(r.faults.size())) + "</td></tr>\n";
    return html;
}

}  // namespace

int previewLevels(const std::string& dir, const std::string& outDir, const std::string& contentDir,
                  const OffscreenPicture& draw, std::ostream& out) {
    if (!draw) {
        out << "--preview-levels draws offscreen: this build has no offscreen renderer\n";
        return 1;
    }
    std::vector<LevelSource> sources;
    std::string error;
    if (!readLevelFolder(dir, sources, error)) {
        out << dir << ": " << error << "\n";
        return 1;
    }
    std::error_code ec;
    fs::create_directories(outDir, ec);
    // Whether the folder is there decides, not the error code of create_directories, so a folder
    // from an earlier run is accepted.
    if (!fs::is_directory(outDir, ec)) {
        out << outDir << ": cannot make the folder\n";
        return 1;
    }
    std::vector<BotReportRow> bot;
    std::string botError;
    // The result is not tested here: a report that came up short shows in the loop as a good file
    // with no row left in bot, and botError then goes into that file's message.
    playBotReport(dir, contentDir, bot, botError);  // a folder of faulty files alone has nothing to play

    std::vector<PreviewRow> rows;
    size_t played = 0;
    bool allGood = true;
    for (const LevelSource& source : sources) {
        PreviewRow row;
        row.source = &source;
        for (const LevelFault& f : LevelReader::read(source).faults) row.faults.push_back(f.format(source.path));
        // played counts only the files without faults, because both the report rows and
        // drawLevelMap's index skip the others. With files good, faulty, good, the third takes
        // bot[1] and index 1. It moves on even when the map fails, or later files would get the
        // wrong row.
        if (row.faults.empty() && played < bot.size()) {
            row.bot = &bot[played];
            ts::Pixels map;
            if (drawLevelMap(dir, static_cast<int>(played), contentDir, row.bot->steered.path, draw, map, row.drawError)) {
                row.picture = source.stem + ".png";
                // Clearing the name on a failed write keeps the rule that a non-empty picture
                // means the PNG was written; the exit status and the printed line rely on it.
                if (!ts::writePng((fs::path(outDir) / row.picture).string(), map, row.drawError)) row.picture.clear();
            }
            ++played;
        } else if (row.faults.empty()) {
            row.drawError = "the bot did not play it (" + botError + ")";
        }
        allGood = allGood && row.faults.empty() && !row.picture.empty();
        out << source.path << ": "
            << (!row.faults.empty() ? std::to_string(row.faults.size()) + " faults, no map"
                : row.picture.empty() ? "no map: " + row.drawError
                                      : (fs::path(outDir) / row.picture).string())
            << "\n";
        rows.push_back(std::move(row));
    }

    std::string page = kPageHead;
    for (const PreviewRow& r : rows) page += pageRow(r);
    page += "</table>\n</body></html>\n";
    const std::string index = (fs::path(outDir) / "index.html").string();
    std::ofstream html(index, std::ios::binary | std::ios::trunc);
    html << page;
    // Closed before the test, because a write error may only appear when the buffered text is
    // flushed.
    html.close();
    if (!html) {
        out << index << ": cannot write\n";
        return 1;
    }
    out << index << "\n";
    return allGood ? 0 : 1;
}

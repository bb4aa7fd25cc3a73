/*
 * Parses the command line into AppOptions and works out the default data and content folders. One
 * table drives both the parser and the help text: each row ties a flag to a member of AppOptions,
 * and that member's type decides how many values the flag takes and how they are checked. The
 * parser collects a flag's values, hands them to apply, and stops at the first fault with a
 * message. Rules between flags are tested after the last argument, so their order on the line does
 * not matter.
 */
#include "app/AppOptions.h"

#include <variant>

#include "platform/FolderFiles.h"

namespace {

using Field = std::variant<bool AppOptions::*, std::string AppOptions::*, std::optional<uint64_t> AppOptions::*,
                           std::optional<ScreenSize> AppOptions::*, TwoPaths AppOptions::*>;

// A picture or window from a thumbnail to a large monitor, either way round.
constexpr int kMinSide = 64, kMaxSide = 4096;

// One option. `value` must be null exactly when `field` is a bool: the parser takes no value for a
// null one, and the messages for the other types are built from its text.
struct Flag {
    const char* name;
    const char* value;  // placeholder in the help ("DIR OUT": two values); nullptr for a switch
    const char* help;
    Field field;
};

// The help lists the rows in this order. An option of an existing type needs just a row here and
// its member in AppOptions.
const Flag kFlags[] = {
    {"--help", nullptr, "print this help and exit", &AppOptions::help},
    {"--version", nullptr, "print the version and exit", &AppOptions::version},
    {"--headless", nullptr, "run without a window, 1/60 s per frame, driven by the automation protocol",
     &AppOptions::headless},
    {"--offscreen", nullptr, "headless, drawing offscreen so `screenshot FILE` can write PNGs", &AppOptions::offscreen},
    {"--size", "WxH", "pixels of offscreen pictures and of the window (default 720x1280, window 540x960)",
     &AppOptions::size},
    {"--msaa", "N", "window: samples per pixel for smooth edges, 0 for none (default 4; 0 under a software GL)",
     &AppOptions::msaa},
    {"--quit-after", "N",
     "window: quit after N frames, printing when the first was on screen (scripts/desktop-figures)",
     &AppOptions::quitAfter},
    {"--script", "FILE", "automation commands to run (- = standard input; docs/automation.md)", &AppOptions::script},
    {"--data-dir", "DIR", "preference store, analytics and log (default $XDG_DATA_HOME/tallstack)",
     &AppOptions::dataDir},
    {"--content", "DIR", "game content (default: the installed one)", &AppOptions::contentDir},
    {"--levels", "DIR", "play the level files of DIR instead of the content's", &AppOptions::levelsDir},
    {"--settings", "FILE", "service keys and test-mode policies (docs/settings.md)", &AppOptions::settingsFile},
    {"--remote-config", "FILE", "remote configuration to load at start (default DIR/remote-config.json of --data-dir)",
     &AppOptions::remoteConfigFile},
    {"--live", "URL", "send the analytics to and take the remote configuration from this live server (docs/live.md)",
     &AppOptions::live},
    {"--events", "FILE", "print the level, rewarded and interstitial funnel of an analytics file and exit",
     &AppOptions::eventsFile},
    {"--seed", "N", "seed of the game's random numbers (a whole number)", &AppOptions::seed},
    {"--check-content", "DIR",
     "check the levels, the shop catalogue and its orders, and a remote configuration of DIR, print file:line: fault, "
     "exit (docs/contributing.md)",
     &AppOptions::checkContentDir},
    {"--validate-levels", "DIR", "check every level file of DIR (docs/levels.md), print file:line: fault, exit",
     &AppOptions::validateLevelsDir},
    {"--bot-report", "DIR", "let the level bot play every level of DIR headless and print the results",
     &AppOptions::botReportDir},
    {"--chart", "FILE", "with --bot-report: also draw the rewards, coins and prices as an SVG chart in FILE",
     &AppOptions::chartFile},
    {"--preview-levels", "DIR OUT",
     "draw every level of DIR from above, with the bot's path, into OUT/*.png and "
     "OUT/index.html",
     &AppOptions::previewLevels},
    {"--watch", nullptr, "window or headless: reload the played level when its file changes (docs/levels.md)",
     &AppOptions::watch},
};

// The count comes from the field's type, not from the spaces in the placeholder.
bool twoValues(const Flag& flag) { return std::holds_alternative<TwoPaths AppOptions::*>(flag.field); }

// A flag that only means something beside another: the reason, or "" when the line holds.
std::string missingPartner(const AppOptions& o) {
    if (!o.chartFile.empty() && o.botReportDir.empty()) return "--chart needs --bot-report DIR";
    return {};
}

// Digits alone: a sign, a space or an empty text fails, and `out` is written only on success.
bool parseUnsigned(const std::string& text, uint64_t& out) {
    // UINT64_MAX has 20 digits, so anything longer is refused, even when it is padded with zeros.
    if (text.empty() || text.size() > 20) return false;
    uint64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        // Tests for overflow before multiplying. With v = 1844674407370955161, a final 5 gives a
        // limit equal to v and passes as UINT64_MAX; a final 6 lowers the limit by one and is
        // refused.
        if (v > (UINT64_MAX - digit) / 10) return false;
        v = v * 10 + digit;
    }
    out = v;
    return true;
}

// "WxH" with both sides in kMinSide..kMaxSide.
bool parseSize(const std::string& text, ScreenSize& out) {
    // Splits at the first x; in `720x1280x2` the second side becomes `1280x2`, which fails as a
    // number.
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    uint64_t w = 0, h = 0;
    if (!parseUnsigned(text.substr(0, x), w) || !parseUnsigned(text.substr(x + 1), h)) return false;
    // Checked while still 64 bits wide, so the casts to int below cannot lose anything.
    if (w < kMinSide || w > kMaxSide || h < kMinSide || h > kMaxSide) return false;
    out = {static_cast<int>(w), static_cast<int>(h)};
    return true;
}

// Stores `value` in the flag's field; false with `error` when it does not fit.
// `values` holds one value, two for a two-value flag.
bool apply(const Flag& flag, const std::vector<std::string>& values, AppOptions& out, std::string& error) {
    // Needs at least one element; the parser passes an empty string for a switch.
    const std::string& value = values.front();
    if (auto* pair = std::get_if<TwoPaths AppOptions::*>(&flag.field)) {
        if (values[0].empty() || values[1].empty()) {
            error = std::string(flag.name) + " needs a " + flag.value + ", got an empty one";
            return false;
        }
        out.*(*pair) = {values[0], values[1]};
        return true;
    }
    if (auto* text = std::get_if<std::string AppOptions::*>(&flag.field)) {
        // An empty string in AppOptions means the flag was not given, so `--events=` has to be an
        // error here or it would be silently ignored.
        if (value.empty()) {
            error = std::string(flag.name) + " needs a " + flag.value + ", got an empty one";
            return false;
        }
        out.*(*text) = value;
        return true;
    }
    // The optional tells 0 from absent: `--seed 0` does set a seed.
    if (auto* number = std::get_if<std::optional<uint64_t> AppOptions::*>(&flag.field)) {
        uint64_t v = 0;
        if (!parseUnsigned(value, v)) {
            error = std::string(flag.name) + ": '" + value + "' is not a whole number";
            return false;
        }
        out.*(*number) = v;
        return true;
    }
    if (auto* size = std::get_if<std::optional<ScreenSize> AppOptions::*>(&flag.field)) {
        ScreenSize v;
        if (!parseSize(value, v)) {
            error = std::string(flag.name) + ": '" + value + "' is not WxH with sides from " +
                    std::to_string(kMinSide) + " to " + std::to_string(kMaxSide) + " (e.g. 1280x720)";
            return false;
        }
        out.*(*size) = v;
        return true;
    }
    // Only the switches are left. A new type in Field needs its own branch above, or std::get
    // throws here.
    out.*std::get<bool AppOptions::*>(flag.field) = true;
    return true;
}

}  // namespace

// On failure `out` keeps whatever the earlier flags stored, so callers must not use it. A repeated
// flag overwrites its earlier value.
bool parseAppOptions(const std::vector<std::string>& args, AppOptions& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i], value;
        const size_t eq = name.find('=');
        // Cut at the first `=`, so a value may hold more of them: `--live=a=b` gives `a=b`.
        // Without the leading dashes the argument stays whole for the error message.
        const bool inlineValue = name.rfind("--", 0) == 0 && eq != std::string::npos;
        if (inlineValue) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        const Flag* flag = nullptr;
        for (const Flag& f : kFlags)
            if (name == f.name) flag = &f;
        if (!flag) {
            error = name.rfind("-", 0) == 0 ? "unknown option '" + name + "' (see --help)"
                                            : "unexpected argument '" + name + "' (see --help)";
            return false;
        }
        if (!flag->value && inlineValue) {
            error = name + " takes no value";
            return false;
        }
        std::vector<std::string> values;
        // A switch gets an empty placeholder, which fills its one wanted value and keeps the loop
        // below from swallowing the next argument.
        if (inlineValue || !flag->value) values.push_back(value);
        const size_t wanted = twoValues(*flag) ? 2 : 1;
        // An inline value counts as the first: `--preview-levels=DIR OUT` takes DIR from the flag
        // and OUT from the next argument. A first value that itself starts with two dashes can
        // only be given inline.
        while (values.size() < wanted) {
            // "-" is a value (standard input); another flag is not.
            if (i + 1 >= args.size() || (args[i + 1].size() > 1 && args[i + 1].rfind("--", 0) == 0)) {
                error = name + " needs a " + flag->value;
                return false;
            }
            values.push_back(args[++i]);
        }
        if (!apply(*flag, values, out, error)) return false;
    }
    // Also clears `error` when the flags agree, so the result below rests on this check alone.
    error = missingPartner(out);
    return error.empty();
}

std::string appUsage(const std::string& contentDir) {
    std::string text = "usage: tallstack [options]\n\noptions:\n";
    for (const Flag& f : kFlags) {
        std::string left = std::string("  ") + f.name + (f.value ? std::string(" ") + f.value : "");
        // Short flags are padded to a common column: `  --size WxH` grows from 12 characters to
        // 20. A longer one, such as `--preview-levels DIR OUT`, pushes its help text to the right.
        if (left.size() < 20) left.resize(20, ' ');
        text += left + "  " + f.help + "\n";
    }
    return text + "\ncontent: " + contentDir + "\n";
}

std::string defaultDataDir(const char* xdgDataHome, const char* home) {
    // A relative XDG_DATA_HOME is passed over in favour of HOME, as the XDG base directory rules
    // ask. With neither usable the result is empty, which App::start reports as an error.
    if (xdgDataHome && xdgDataHome[0] == '/') return std::string(xdgDataHome) + "/tallstack";
    if (home && home[0] != '\0') return std::string(home) + "/.local/share/tallstack";
    return {};
}

std::string defaultContentDir(const std::string& programFolder, const std::string& builtWith) {
    if (programFolder.empty()) return builtWith;
    // The folder above bin/ by name, so --help and the log show /usr/share/..., not /usr/bin/../share/...
    const size_t cut = programFolder.find_last_of('/');
    // `/usr/bin` is cut at 4 to give `/usr`. A relative folder, one ending in a slash, or one
    // directly under the root such as `/bin` (cut 0, which would leave an empty name) goes through
    // `..` instead.
    const std::string above =
        cut != std::string::npos && cut > 0 && cut + 1 < programFolder.size() && programFolder[0] == '/'
            ? programFolder.substr(0, cut)
            : ts::joinPath(programFolder, "..");
    // The installed layout wins over a content folder beside the program.
    for (const std::string& dir :
         {ts::joinPath(above, "share/tallstack/content"), ts::joinPath(programFolder, "content")})
        if (ts::isFolder(dir)) return dir;
    // Returned without a look at whether it exists; App::start logs an error when it does not.
    return builtWith;
}

/*
 * Checks the command line at two levels: the option parser and the two folder defaults are called
 * directly, while the other tests run the whole program and judge its exit status, its two output
 * streams and the files it leaves. Status 0 is a good run, 2 a command line that cannot be used,
 * and 1 a run that began properly and then failed. Tests that let the program start point it at a
 * data folder inside a TempFolder, so that no run sees the files of another test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "TallstackProcess.h"
#include "app/AppOptions.h"

namespace {

// One accepted command line, without the program's name, and the whole set of options it must
// give.
struct GoodLine {
    std::vector<std::string> args;
    AppOptions expected;
};

// Starts from the default options and changes what `set` changes, so a flag that also touched
// another compared field would be noticed. `set` is a plain function pointer: the lambdas passed
// here cannot capture.
AppOptions with(void (*set)(AppOptions&)) {
    AppOptions o;
    set(o);
    return o;
}

// Compares field by field; a field that is not listed can differ unnoticed, so a new option must
// be added here. The sizes are compared only when both are present, as an empty optional must not
// be read.
bool same(const AppOptions& a, const AppOptions& b) {
    return a.help == b.help && a.version == b.version && a.headless == b.headless && a.script == b.script &&
           a.dataDir == b.dataDir && a.contentDir == b.contentDir && a.levelsDir == b.levelsDir &&
           a.settingsFile == b.settingsFile && a.seed == b.seed && a.msaa == b.msaa && a.quitAfter == b.quitAfter &&
           a.size.has_value() == b.size.has_value() &&
           (!a.size || (a.size->width == b.size->width && a.size->height == b.size->height));
}

}  // namespace

TEST(AppCommandLine, GoodFlagsFillTheirFields) {
    // An empty line gives the defaults, a value may follow its flag or an equals sign, and a lone
    // "-" is a value, not a flag. 18446744073709551615 is 2^64 - 1, the largest seed. Of a
    // repeated flag the last one counts. The sizes 64 and 4096 are the ends of the range; 63 and
    // 4097 are in the table of bad lines.
    const GoodLine cases[] = {
        {{}, {}},
        {{"--headless"}, with([](AppOptions& o) { o.headless = true; })},
        {{"--help"}, with([](AppOptions& o) { o.help = true; })},
        {{"--version"}, with([](AppOptions& o) { o.version = true; })},
        {{"--script", "-"}, with([](AppOptions& o) { o.script = "-"; })},
        {{"--script=run.txt"}, with([](AppOptions& o) { o.script = "run.txt"; })},
        {{"--seed", "42"}, with([](AppOptions& o) { o.seed = 42; })},
        {{"--seed", "18446744073709551615"}, with([](AppOptions& o) { o.seed = UINT64_MAX; })},
        {{"--seed", "1", "--seed", "2"}, with([](AppOptions& o) { o.seed = 2; })},
        {{"--size", "1280x720"}, with([](AppOptions& o) { o.size = ScreenSize{1280, 720}; })},
        {{"--size=64x4096"}, with([](AppOptions& o) { o.size = ScreenSize{64, 4096}; })},
        {{"--msaa", "0", "--quit-after", "1"}, with([](AppOptions& o) {
             o.msaa = 0;
             o.quitAfter = 1;
         })},
        {{"--data-dir", "/d", "--content", "c", "--levels", "l", "--settings", "s.json", "--headless"},
         with([](AppOptions& o) {
             o.dataDir = "/d";
             o.contentDir = "c";
             o.levelsDir = "l";
             o.settingsFile = "s.json";
             o.headless = true;
         })},
    };
    for (const GoodLine& c : cases) {
        // Fresh options for each case, as values left by an earlier line would show up in the
        // comparison.
        AppOptions got;
        std::string error;
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        EXPECT_TRUE(parseAppOptions(c.args, got, error)) << line << ": " << error;
        EXPECT_TRUE(same(got, c.expected)) << line;
    }
}

// Each bad command line: exit status 2, exactly one line on stderr, nothing on stdout.
TEST(AppCommandLine, BadFlagsAndValuesExitWithStatusTwoAndOneLine) {
    TempFolder tmp;
    const std::string data = tmp.file("data");
    // A plain file cannot have a folder below it, so the data folders named under this path cannot
    // be created, whoever runs the test.
    const std::string aFile = tmp.write("plain-file", "x");
    // Names from outside with a line break must not split the one line.
    const std::string brokenSettings = tmp.write("settings.json", "{\"ads\\n[error] x\": {}}");
    // The first group fails on the words themselves: 18446744073709551616 is 2^64, one more than a
    // seed can hold, the X must be lower case, and a following flag is not taken as the value of
    // --script. The later cases with a data folder are well formed and fail on a path or on a
    // file's content.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"-x"},
        {"stray"},
        {"--seed"},
        {"--seed", "abc"},
        {"--seed", "-1"},
        {"--seed", "18446744073709551616"},
        {"--seed", ""},
        {"--size", "1280"},
        {"--size", "1280x"},
        {"--size", "x720"},
        {"--size", "1280X720"},
        {"--size", "63x720"},
        {"--size", "1280x4097"},
        {"--size", "-1280x720"},
        {"--script"},
        {"--script", "--headless"},
        {"--data-dir="},
        {"--headless=yes"},
        {"--chart", "economy.svg"},
        {"--preview-levels", "content/levels"},
        {"--preview-levels", "content/levels", "--headless"},
        {"--preview-levels", "", "out"},
        {"--watch=yes"},
        {"--headless", "--data-dir", data, "--script", tmp.file("missing.txt")},
        {"--headless", "--data-dir", data, "--content", tmp.file("missing")},
        {"--headless", "--data-dir", data, "--levels", tmp.file("missing")},
        {"--headless", "--data-dir", data, "--settings", tmp.file("missing.json")},
        {"--headless", "--data-dir", aFile + "/sub"},
        {"--headless", "--data-dir", aFile + "/two\nlines"},
        {"--headless", "--data-dir", data, "--settings", brokenSettings},
    };
    for (const auto& args : cases) {
        std::string line;
        for (const auto& a : args) line += a + " ";
        const TallstackRun run = runTallstack(args);
        EXPECT_EQ(run.status, 2) << line;
        // The first line is read next, so a wrong count must stop here; that also ends the test
        // without trying the remaining cases.
        ASSERT_EQ(run.errLines().size(), 1u) << line << "\n" << run.err;
        // rfind at position 0 finds the text at the very start or not at all.
        EXPECT_EQ(run.errLines()[0].rfind("tallstack: ", 0), 0u) << run.err;
        EXPECT_EQ(run.out, "") << line;
    }
}

TEST(AppCommandLine, HelpListsEveryFlagAndVersionPrintsTheVersion) {
    const TallstackRun help = runTallstack({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* flag :
         {"--help", "--version", "--headless", "--script", "--data-dir", "--content", "--levels", "--settings", "--seed",
          "--chart", "--preview-levels", "--watch"})
        EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
    const TallstackRun version = runTallstack({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "tallstack 0.1.0\n");
}

// `help` reads the command table, so a command a feature registers is listed; each is documented.
TEST(AppCommandLine, HelpListsEveryAutomationCommandAndTheDocsDescribeEach) {
    TempFolder data;
    const TallstackRun run = runTallstack({"--headless", "--data-dir", data.file("d")}, "help\n");
    ASSERT_EQ(run.status, 0) << run.err;
    // The whole output is parsed as one JSON value, so a stray line beside the reply makes the
    // test fail.
    const nlohmann::json reply = nlohmann::json::parse(run.out);
    const std::vector<std::string> names = reply.at("commands");
    for (const char* expected : {"help", "frames", "tap", "state", "setpref", "bot", "quit"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    // If the document cannot be opened the text is empty, and the search below then fails for each
    // command.
    std::ifstream in(std::string(TALLSTACK_SOURCE_DIR) + "/docs/automation.md");
    const std::string docs{std::istreambuf_iterator<char>(in), {}};
    // There is no closing backtick in the search, so a command documented together with its
    // arguments is found too.
    for (const std::string& name : names) EXPECT_NE(docs.find("`" + name), std::string::npos) << name;
}

TEST(AppCommandLine, DataFolderDefaultsFollowXdgThenHome) {
    // A null pointer stands for a variable that is not set, an empty string for one that is set to
    // nothing; both send the choice on to the home folder. With neither variable the answer is an
    // empty path.
    struct Case {
        const char* xdg;
        const char* home;
        std::string expected;
    };
    const Case cases[] = {
        {"/xdg", "/home/p", "/xdg/tallstack"},
        {nullptr, "/home/p", "/home/p/.local/share/tallstack"},
        {"", "/home/p", "/home/p/.local/share/tallstack"},
        {"relative/dir", "/home/p", "/home/p/.local/share/tallstack"},  // not absolute: ignored, as XDG says
        {nullptr, nullptr, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(defaultDataDir(c.xdg, c.home), c.expected) << (c.xdg ? c.xdg : "(unset)");
}

// The installed tree's content is named as a path without "..", as --help shows it.
TEST(AppCommandLine, ContentFolderIsTheInstalledOneThenTheOneBesideTheProgramThenTheBuilds) {
    TempFolder tmp;
    const std::string root = tmp.path().string();
    // The folders are made step by step because the answer depends on which of them exist: at the
    // first check neither the installed content nor one beside the program is there, so the
    // build's path is returned.
    std::filesystem::create_directories(root + "/usr/bin");
    std::filesystem::create_directories(root + "/unpacked/content");
    EXPECT_EQ(defaultContentDir(root + "/usr/bin", "built"), "built");
    std::filesystem::create_directories(root + "/usr/share/tallstack/content");
    // From /usr/bin the installed content is found at ../share/tallstack/content, and the result
    // must have the ".." resolved.
    EXPECT_EQ(defaultContentDir(root + "/usr/bin", "built"), root + "/usr/share/tallstack/content");
    EXPECT_EQ(defaultContentDir(root + "/unpacked", "built"), root + "/unpacked/content");
    // Without a program folder there is no place to look, so the build's path is the answer.
    EXPECT_EQ(defaultContentDir("", "built"), "built");
}

TEST(AppCommandLine, DataFolderIsCreatedWithTheStoreLogAndAnalytics) {
    TempFolder tmp;
    // None of the three nested folders exists yet, so the program must create the parents as well.
    const std::string data = tmp.file("deep/down/data");
    const TallstackRun run = runTallstack({"--headless", "--data-dir", data}, "setpref int level 4\nframes 1\n");
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    for (const char* f : {"prefs.txt", "tallstack.log", "analytics.jsonl"})
        EXPECT_TRUE(std::filesystem::exists(data + "/" + f)) << f;
}

// One line, with GLFW's reason in it, not GLFW's own line and ours twice.
TEST(AppCommandLine, AWindowRunWithoutADisplaySaysSoOnceAndPointsToTheWebAndHeadlessWays) {
    TempFolder tmp;
    const TallstackRun run = runTallstack({"--data-dir", tmp.file("data")}, "", {"DISPLAY", "WAYLAND_DISPLAY"});
    // The flags are good and the run itself cannot go on, hence 1 and not the 2 of a bad command
    // line.
    EXPECT_EQ(run.status, 1);
    ASSERT_EQ(run.errLines().size(), 1u) << run.err;
    EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("./play --web"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
}

// What scripts/desktop-figures times: one line on stdout once the first frame is on screen,
// and the sound device opened only after it, so it does not hold up the first picture.
TEST(AppCommandLine, QuitAfterReportsTheFirstFrameAndTheSoundStartsAfterIt) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY (run under xvfb-run)";
    TempFolder tmp;
    const TallstackRun run = runTallstack({"--data-dir", tmp.file("data"), "--quit-after", "3"});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.outLines().size(), 1u) << run.out;
    const std::string line = run.outLines()[0];
    EXPECT_EQ(line.rfind("first frame shown ", 0), 0u) << line;
    EXPECT_NE(line.find(" ms after start"), std::string::npos) << line;
    const std::string log = tmp.read("data/tallstack.log");
    const size_t shown = log.find("desktop: first frame shown"), sound = log.find("Sound: ");
    // Both positions must be found before they are compared: npos is the largest size_t, so an
    // absent sound line would pass the comparison below.
    ASSERT_NE(shown, std::string::npos) << log;
    ASSERT_NE(sound, std::string::npos) << log;
    EXPECT_LT(shown, sound) << log;
    EXPECT_TRUE(std::filesystem::exists(tmp.file("data/program-binaries.bin")));  // the next start skips the compiler
}

TEST(AppCommandLine, ScreenshotsNeedTheOffscreenMode) {
    TempFolder tmp;
    const TallstackRun run = runTallstack({"--headless", "--data-dir", tmp.file("data")}, "screenshot x.png\n");
    // The refused command is a fault of the script, not of the flags: the status is 1 and the
    // message is a reply on stdout.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("--offscreen"), std::string::npos) << run.out;
}

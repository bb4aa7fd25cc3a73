// The settings file: every key and id checked for its form, a fault naming the setting
// and never its value, the test ad network's policy, and the binary refusing to start
// with a bad one.
#include <gtest/gtest.h>

#include "TallstackProcess.h"
#include "services/SettingsFile.h"

namespace {

// The first six characters cover each permitted group: a capital, a small letter, a digit, '-' and
// '_'. The good-file test thus tries the whole alphabet of the key.
const std::string kAppKey = "Ab3-_x" + std::string(80, 'k');  // 86 characters
// All sixteen hexadecimal digits once each, which is also exactly the length an ad unit needs.
const std::string kUnit = "0123456789abcdef";
const std::string kGameKey = std::string(32, 'a');
const std::string kSecret = std::string(40, 'f');

// Puts its parts in as they are, so the caller decides the JSON type: with("ads", "appKey", "12")
// gives {"ads": {"appKey": 12}}, a number, while a text needs quoted(). An escape in the name also
// reaches the parser unchanged.
std::string with(const std::string& section, const std::string& name, const std::string& jsonValue) {
    return "{\"" + section + "\": {\"" + name + "\": " + jsonValue + "}}";
}
// Adds the quotes but escapes nothing, so s must hold no quote or backslash of its own.
std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// Returns the fault, or an empty text on success. The fixed file name is what the expected
// messages below begin with.
std::string parse(const std::string& text, ServiceSettings& out) { return parseSettings(text, "s.json", out); }

}  // namespace

TEST(SettingsFile, AGoodFileFillsEverySetting) {
    // The raw literal is closed and reopened around each key, so the constants above land between
    // the JSON quotes.
    const std::string text = R"({
        "ads": {"appKey": ")" + kAppKey + R"(", "bannerAdUnit": ")" + kUnit + R"(",
                "interstitialAdUnit": "fedcba9876543210", "rewardedAdUnit": "00000000ffffffff"},
        "analytics": {"gameKey": ")" + kGameKey + R"(", "secretKey": ")" + kSecret + R"("},
        "attribution": {"milestoneTokens": ["a1b2c3", "level1", "zz9999", "000000", "qwerty"]},
        "testAds": {"initDelaySeconds": -1, "rewarded": "skipped", "interstitial": "notready",
                    "rewardedSeconds": 2.5, "interstitialSeconds": 4}
    })";
    ServiceSettings s;
    ASSERT_EQ(parse(text, s), "");
    EXPECT_EQ(s.adAppKey, kAppKey);
    EXPECT_EQ(s.bannerAdUnit, kUnit);
    EXPECT_EQ(s.interstitialAdUnit, "fedcba9876543210");
    EXPECT_EQ(s.rewardedAdUnit, "00000000ffffffff");
    EXPECT_EQ(s.analyticsGameKey, kGameKey);
    EXPECT_EQ(s.analyticsSecretKey, kSecret);
    // An index in the middle and the last one show that the tokens keep their order and that all
    // five places are filled.
    EXPECT_EQ(s.milestoneTokens[1], "level1");
    EXPECT_EQ(s.milestoneTokens[4], "qwerty");
    // A negative delay is a valid setting here, while the ad durations must be above 0. The
    // numbers in this file are exact in binary, so comparing floats for equality holds.
    EXPECT_EQ(s.testAds.initDelaySeconds, -1.0f);
    EXPECT_EQ(s.testAds.rewarded, ts::RewardedAnswer::Skipped);
    // The text "notready" is stored as a plain false.
    EXPECT_FALSE(s.testAds.interstitialReady);
    EXPECT_EQ(s.testAds.rewardedSeconds, 2.5f);
    EXPECT_EQ(s.testAds.interstitialSeconds, 4.0f);
}

TEST(SettingsFile, EveryPartIsOptional) {
    for (const char* text : {"{}", R"({"ads": {}})", R"({"testAds": {"rewarded": "failed"}})"}) {
        // A new object for each text, so a value read from one cannot hide a gap in the next.
        ServiceSettings s;
        EXPECT_EQ(parse(text, s), "") << text;
        EXPECT_EQ(s.adAppKey, "");
        EXPECT_EQ(s.milestoneTokens[0], "");
    }
}

TEST(SettingsFile, AFaultNamesTheSettingAndTheFormButNeverTheValue) {
    struct Case {
        std::string text;
        std::string fault;  // after "settings file 's.json': "
        std::string secret; // must not appear
    };
    // Each key breaks one rule only. The first drops a character and has 85 valid ones; the second
    // keeps the length of 86 but ends in '!', so the fault must point at character 86.
    const std::string shortKey = kAppKey.substr(1), badKey = kAppKey.substr(0, 85) + "!";
    // Character positions in the messages count from 1 and list places from 0: the capital A in
    // 0123456789ABCDEF is character 11, and the third token is milestoneTokens[2]. In the nesting
    // case the text before the brackets takes 8 columns and the outer brace is level 1, so the
    // 64th bracket, at column 72, opens level 65. Names with line breaks come back escaped, which
    // keeps a message on one line.
    const Case cases[] = {
        {with("ads", "appKey", quoted(shortKey)),
         "ads.appKey must be 86 characters of letters, digits, '-' and '_' (it has 85)", shortKey},
        {with("ads", "appKey", quoted(badKey)),
         "ads.appKey must be 86 characters of letters, digits, '-' and '_' (character 86 is not one of them)", badKey},
        {with("ads", "appKey", "12"), "ads.appKey must be a text", ""},
        {with("ads", "bannerAdUnit", quoted("0123456789ABCDEF")),
         "ads.bannerAdUnit must be 16 characters of lowercase hexadecimal digits (0-9, a-f) (character 11 is not one of "
         "them)",
         "0123456789ABCDEF"},
        {with("ads", "interstitialAdUnit", quoted("0123456789abcde")),
         "ads.interstitialAdUnit must be 16 characters of lowercase hexadecimal digits (0-9, a-f) (it has 15)",
         "0123456789abcde"},
        {with("ads", "rewardedAdUnit", quoted("0123456789abcdeg")),
         "ads.rewardedAdUnit must be 16 characters of lowercase hexadecimal digits (0-9, a-f) (character 16 is not one of "
         "them)",
         "0123456789abcdeg"},
        {with("analytics", "gameKey", quoted(std::string(31, 'a'))),
         "analytics.gameKey must be 32 characters of lowercase hexadecimal digits (0-9, a-f) (it has 31)", ""},
        {with("analytics", "secretKey", quoted(std::string(39, 'b') + "x")),
         "analytics.secretKey must be 40 characters of lowercase hexadecimal digits (0-9, a-f) (character 40 is not one "
         "of them)",
         std::string(39, 'b') + "x"},
        {with("attribution", "milestoneTokens", R"(["abc123", "abc123"])"),
         "attribution.milestoneTokens must list 5 tokens, for displayed levels 10, 20, 30, 40 and 50", ""},
        {with("attribution", "milestoneTokens", R"(["abc123", "abc123", "ABC123", "abc123", "abc123"])"),
         "attribution.milestoneTokens[2] must be 6 characters of lowercase letters and digits (character 1 is not one of "
         "them)",
         "ABC123"},
        {with("attribution", "milestoneTokens", R"(["abc123", "abc123", "abc123", "abc1234", "abc123"])"),
         "attribution.milestoneTokens[3] must be 6 characters of lowercase letters and digits (it has 7)", "abc1234"},
        {with("ads", "appkey", quoted(kAppKey)), "\"ads.appkey\" is not a setting (see docs/settings.md)", kAppKey},
        {R"({"adverts": {}})", "\"adverts\" is not a setting (known: ads, analytics, attribution, testAds)", ""},
        {R"({"ad\ns": {}})", "\"ad\\ns\" is not a setting (known: ads, analytics, attribution, testAds)", ""},
        {with("testAds", "rewarded\\r\\n", quoted("finished")),
         "\"testAds.rewarded\\r\\n\" is not a setting (see docs/settings.md)", ""},
        {"{\"ads\": " + std::string(64, '[') + std::string(64, ']') + "}", "nested deeper than 64 at line 1, column 72",
         ""},
        {R"({"ads": "x"})", "ads must be an object", ""},
        {"[1, 2]", "the file must be a JSON object", ""},
        {with("testAds", "rewarded", quoted("sometimes")),
         "testAds.rewarded must be \"finished\", \"skipped\", \"failed\" or \"unavailable\"", ""},
        {with("testAds", "interstitial", "true"), "testAds.interstitial must be \"ready\" or \"notready\"", ""},
        {with("testAds", "rewardedSeconds", "0"), "testAds.rewardedSeconds must be a number of seconds above 0", ""},
        {with("testAds", "initDelaySeconds", quoted("soon")),
         "testAds.initDelaySeconds must be a number of seconds (negative: never)", ""},
    };
    for (const Case& c : cases) {
        ServiceSettings s;
        // A marker set beforehand shows whether a failed parse wrote to the caller's settings or
        // cleared them.
        s.adAppKey = "kept";
        const std::string fault = parse(c.text, s);
        // Compares the whole message, so a change of wording in the parser needs the same change
        // in the table.
        EXPECT_EQ(fault, "settings file 's.json': " + c.fault) << c.text;
        // An empty text is found at position 0 of any string, so cases without a secret have to
        // skip the search.
        if (!c.secret.empty()) {
            EXPECT_EQ(fault.find(c.secret), std::string::npos) << fault;
        }
        EXPECT_EQ(s.adAppKey, "kept") << "a faulty file changes nothing";
    }
}

TEST(SettingsFile, WhichFaultIsNamedHangsOnTheKeysNotOnTheirPlaceInTheFile) {
    struct Case {
        const char* text;
        const char* fault;  // after "settings file 's.json': ", or "" for a good file
    };
    // In the third case rewarded stands first in the text, yet interstitial is named, because it
    // sorts first. The last two cases hold the same pair of values in opposite order: ending on
    // "failed" makes a good file, ending on "sometimes" a faulty one.
    const Case cases[] = {
        // Two bad settings: the first by key is named, wherever each stands.
        {R"({"testAds": {"rewarded": "sometimes"}, "ads": {"appKey": 12}})", "ads.appKey must be a text"},
        {R"({"ads": {"appKey": 12}, "testAds": {"rewarded": "sometimes"}})", "ads.appKey must be a text"},
        {R"({"testAds": {"rewarded": "sometimes", "interstitial": true}})",
         "testAds.interstitial must be \"ready\" or \"notready\""},
        // A key written twice counts with its last value.
        {R"({"testAds": {"rewarded": "sometimes"}, "testAds": {"rewarded": "failed"}})", ""},
        {R"({"testAds": {"rewarded": "failed", "rewarded": "sometimes"}})",
         "testAds.rewarded must be \"finished\", \"skipped\", \"failed\" or \"unavailable\""},
    };
    for (const Case& c : cases) {
        ServiceSettings s;
        const std::string fault = parse(c.text, s);
        // The first character of an empty C string is its terminator, so *c.fault is false exactly
        // for the good files, which expect no message and no prefix.
        EXPECT_EQ(fault, *c.fault ? "settings file 's.json': " + std::string(c.fault) : "") << c.text;
        if (!*c.fault) {
            // Proves that the later of the two values was the one stored. A good case added to the
            // table must therefore also end with rewarded set to "failed".
            EXPECT_EQ(s.testAds.rewarded, ts::RewardedAnswer::Failed) << c.text;
        }
    }
}

TEST(SettingsFile, BrokenJsonIsPlacedByLineAndColumnWithoutQuotingIt) {
    ServiceSettings s;
    // The second comma is the error, and it comes right after a complete, valid key on the same
    // line, where a message that quoted its surroundings would give the key away.
    const std::string text = "{\n  \"ads\": {\"appKey\": \"" + kAppKey + "\",,}\n}";
    const std::string fault = parse(text, s);
    // rfind with position 0 only matches at the very start, so this tests the beginning of the
    // message and leaves the column number open.
    EXPECT_EQ(fault.rfind("settings file 's.json': not valid JSON at line 2, column ", 0), 0u) << fault;
    // Looks for the first ten characters only, so that a shortened quotation is caught as well.
    EXPECT_EQ(fault.find(kAppKey.substr(0, 10)), std::string::npos) << fault;
}

TEST(SettingsFile, TheBinaryRefusesToStartWithABadSettingAndNeverShowsTheValue) {
    TempFolder tmp;
    // 80 valid characters and six question marks make 86, so the length passes and only the
    // characters are at fault.
    const std::string bad = kAppKey.substr(0, 80) + "??????";
    const std::string file = tmp.write("settings.json", with("ads", "appKey", quoted(bad)));
    // The quit command is there for the case that the binary does start: it would then end by
    // itself and fail the status check below, not hang.
    const TallstackRun run = runTallstack({"--headless", "--data-dir", tmp.file("data"), "--settings", file}, "quit\n");
    EXPECT_EQ(run.status, 2);
    // One line in all, so the refusal brings no second message in which the value could turn up.
    ASSERT_EQ(run.errLines().size(), 1u) << run.err;
    EXPECT_NE(run.err.find("ads.appKey must be 86 characters"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(bad.substr(0, 20)), std::string::npos);
    // The log lies in the data folder passed above, and it is checked apart from the error output
    // because a message can reach one without the other.
    EXPECT_EQ(tmp.read("data/tallstack.log").find(bad.substr(0, 20)), std::string::npos);
}

// The opposite case to a refused file: the settings are accepted and the program runs with them,
// so a leak could come from ordinary logging as well as from an error message.
TEST(SettingsFile, TheKeysOfAGoodFileReachNoLogAndNoAnalyticsLine) {
    TempFolder tmp;
    const std::string file = tmp.write(
        "settings.json", R"({"ads": {"appKey": ")" + kAppKey + R"(", "rewardedAdUnit": ")" + kUnit +
                             R"("}, "analytics": {"secretKey": ")" + kSecret +
                             R"("}, "attribution": {"milestoneTokens": ["tokaaa", "tokbbb", "tokccc", "tokddd", "tokeee"]}})");
    // The log command brings the log into the output too, and the wait gives start-up time to run
    // before it.
    const TallstackRun run = runTallstack(
        {"--headless", "--data-dir", tmp.file("data"), "--settings", file}, "wait 1\nlog\nad rewarded finished\nquit\n");
    // Checked first, since a run that stopped early would hold no keys and pass the search for
    // nothing.
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    // Joined into one text, so a single search for each key covers both output streams and both
    // files.
    const std::string everything = run.out + run.err + tmp.read("data/tallstack.log") + tmp.read("data/analytics.jsonl");
    for (const std::string& secret : {kAppKey, kUnit, kSecret}) EXPECT_EQ(everything.find(secret), std::string::npos);
}

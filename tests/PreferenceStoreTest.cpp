/*
 * Checks typed reads and writes of preferences, when they reach the backend, and the text they are
 * saved as. The store tests follow a value from a set call through the dirty flag and flush to a
 * backend that counts its writes. The text tests go both ways, from values to text and back, and
 * then feed the parser damaged or unusual text that it has to refuse. Values are compared by a
 * helper that tells 0 from -0, because the store treats those as different.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/Crc32.h"
#include "platform/DebugLog.h"
#include "platform/FloatText.h"
#include "platform/MemoryPreferenceBackend.h"
#include "platform/PreferenceStore.h"

using namespace ts;

namespace {

using Values = std::map<std::string, PrefValue>;

// Comparing bytes tells 0 from -0, which == does not. Two NaNs count as the same whatever their
// bits, because the text form writes just "nan" and cannot carry the rest.
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b)); }

::testing::AssertionResult sameValues(const Values& expected, const Values& actual) {
    // The loop below walks the expected keys alone, so a surplus key in the other map would go
    // unnoticed without this size check.
    if (expected.size() != actual.size())
        return ::testing::AssertionFailure() << expected.size() << " keys expected, " << actual.size() << " read";
    for (const auto& [key, value] : expected) {
        const auto it = actual.find(key);
        if (it == actual.end()) return ::testing::AssertionFailure() << "key '" << key << "' lost";
        const float* f = std::get_if<float>(&value);
        // Floats are compared apart from the other types, since == on the variants would accept -0
        // for 0 and reject NaN for NaN. The type is tested before std::get, which throws when the
        // variant holds something else.
        const bool same = f ? std::holds_alternative<float>(it->second) && sameBits(*f, std::get<float>(it->second))
                            : value == it->second;
        if (!same) return ::testing::AssertionFailure() << "key '" << key << "' changed";
    }
    return ::testing::AssertionSuccess();
}

// `body` (entry lines) between the header and a correct end line.
std::string sealed(const std::string& body, size_t entries) {
    // The checksum covers the header and the body but not the end line itself. The entry count is
    // the caller's word and is not taken from the body, so a test can seal a wrong count under a
    // correct checksum.
    std::string text = "tallstack-prefs 1\n" + body;
    char end[32];
    // The checksum is padded to eight hex digits, so a small one keeps its leading zeros. With a
    // one-digit count the line takes 16 bytes with its terminator, well inside the buffer.
    std::snprintf(end, sizeof end, "end %zu %08x\n", entries, static_cast<unsigned>(crc32(text)));
    return text + end;
}

// Reports its current store damaged, like a file would, but has nowhere to keep it aside.
struct DamagedBackendWithoutBackup : PreferenceBackend {
    int* writes;  // outlives the backend, which the store may drop
    explicit DamagedBackendWithoutBackup(int* w) : writes(w) {}
    ReadResult read(Generation generation, Values& out, std::string& fault) override {
        // The previous generation reads well and holds level 6, a value the test can recognise as
        // coming from there.
        if (generation == Generation::Previous) {
            out = {{"level", 6}};
            return ReadResult::Read;
        }
        // The fault text itself holds two backslashes before the q, because a fault quotes the bad
        // input in escaped form.
        fault = "line 2: bad escape \"\\\\q\"";
        return ReadResult::Damaged;
    }
    bool write(const Values&) override {
        // A write is counted and reported as done, so any attempt by the store to save would show
        // in the counter.
        ++*writes;
        return true;
    }
    std::string describe(Generation generation) const override {
        return generation == Generation::Current ? "damaged store" : "backup";
    }
};

}  // namespace

TEST(PreferenceStore, TypedReadsReturnTheStoredValueOrTheDefault) {
    // No backend is opened here, so these reads and writes concern the values in memory alone.
    PreferenceStore prefs;
    prefs.setInt("level", 7);
    prefs.setFloat("IncomeValue", 1.4f);
    prefs.setString("SkinsOrder", "a,b");

    EXPECT_EQ(prefs.getInt("level", -1), 7);
    EXPECT_EQ(prefs.getFloat("IncomeValue", 1.0f), 1.4f);
    EXPECT_EQ(prefs.getString("SkinsOrder", "x"), "a,b");
    EXPECT_EQ(prefs.typeOf("level"), PreferenceStore::Type::Int);
    EXPECT_EQ(prefs.typeOf("IncomeValue"), PreferenceStore::Type::Float);
    EXPECT_EQ(prefs.typeOf("SkinsOrder"), PreferenceStore::Type::String);

    // A key that was never set has no type, and each typed read hands back the default of its own
    // call. Different defaults for the same key show that a read does not store its default.
    EXPECT_FALSE(prefs.hasKey("HighScorePos"));
    EXPECT_EQ(prefs.typeOf("HighScorePos"), PreferenceStore::Type::None);
    EXPECT_EQ(prefs.getFloat("HighScorePos", -150.0f), -150.0f);
    EXPECT_EQ(prefs.getInt("HighScorePos", 3), 3);
    EXPECT_EQ(prefs.getString("CurrencyOrder", "gem,abc"), "gem,abc");

    // A read of the wrong type sees the default, never a converted value.
    EXPECT_EQ(prefs.getFloat("level", 9.5f), 9.5f);
    EXPECT_EQ(prefs.getString("level", "none"), "none");
    EXPECT_EQ(prefs.getInt("IncomeValue", 3), 3);
    EXPECT_EQ(prefs.getInt("SkinsOrder", 4), 4);
    EXPECT_EQ(prefs.getFloat("SkinsOrder", 2.0f), 2.0f);

    prefs.setString("level", "eight");  // a write of another type replaces the value
    EXPECT_EQ(prefs.typeOf("level"), PreferenceStore::Type::String);
    // The old 7 is gone: after the string write an int read falls back to its default.
    EXPECT_EQ(prefs.getInt("level", -1), -1);
}

TEST(PreferenceStore, FlushWritesOnlyWhenAValueReallyChanged) {
    auto backend = std::make_unique<MemoryPreferenceBackend>(Values{{"level", 3}});
    // The reference is taken before the pointer is moved away. Moving a unique_ptr hands over
    // ownership but leaves the object where it is, so the reference holds for as long as the store
    // keeps the backend.
    MemoryPreferenceBackend& saved = *backend;
    PreferenceStore prefs;
    prefs.open(std::move(backend), nullptr);
    EXPECT_EQ(prefs.getInt("level"), 3);

    // Setting the value already stored and deleting a key that does not exist are no changes, so
    // the flush succeeds without a write.
    prefs.setInt("level", 3);
    prefs.deleteKey("missing");
    EXPECT_FALSE(prefs.dirty());
    EXPECT_TRUE(prefs.flush());
    EXPECT_EQ(saved.writes(), 0);

    prefs.setFloat("speed", 0.0f);
    // This is the first write, which saves speed as plain 0 so that the next line changes nothing
    // but the sign.
    prefs.flush();
    prefs.setFloat("speed", -0.0f);  // equal to 0 by ==, but not the same stored value
    EXPECT_TRUE(prefs.dirty());
    // Two keys have now changed since the last flush, yet one flush writes them together, which
    // brings the count to 2.
    prefs.setInt("level", 4);
    EXPECT_TRUE(prefs.flush());
    EXPECT_FALSE(prefs.dirty());
    EXPECT_EQ(saved.writes(), 2);
    EXPECT_TRUE(sameValues({{"level", 4}, {"speed", -0.0f}}, saved.saved()));

    // Deleting a key that exists is a change, and so is clearing a store that has entries. They
    // account for writes 3 and 4.
    prefs.deleteKey("level");
    prefs.flush();
    EXPECT_TRUE(sameValues({{"speed", -0.0f}}, saved.saved()));
    prefs.deleteAll();
    prefs.flush();
    EXPECT_TRUE(saved.saved().empty());
    // The store is already empty, so clearing it again leaves it clean and the count at 4.
    prefs.deleteAll();
    EXPECT_FALSE(prefs.dirty());
    EXPECT_EQ(saved.writes(), 4);
}

TEST(PreferenceStore, WithoutABackendChangesStayInMemory) {
    PreferenceStore prefs;
    prefs.setInt("Coin", 10);
    // With nowhere to write, a flush still succeeds and clears the dirty flag, so callers need no
    // special case.
    EXPECT_TRUE(prefs.flush());
    EXPECT_FALSE(prefs.dirty());
    EXPECT_EQ(prefs.getInt("Coin"), 10);
}

TEST(PreferenceStore, DamagedStoreThatCannotBeKeptAsideIsNeverOverwritten) {
    int writes = 0;
    DebugLog log;
    PreferenceStore prefs;
    prefs.open(std::make_unique<DamagedBackendWithoutBackup>(&writes), &log);

    // One message covers the damage, the failed backup and the generation used instead. Looking at
    // the pending lines does not remove them, so they can be read again below.
    ASSERT_EQ(log.pending().size(), 1u);
    EXPECT_EQ(log.pending()[0].level, LogLevel::Error);
    EXPECT_EQ(log.pending()[0].text,
              "preferences: damaged store is damaged (line 2: bad escape \"\\\\q\") and could not be kept aside, so it "
              "is left as it is; starting from the previous save backup; nothing is saved until the next start");
    // The session still plays on from the previous generation, in memory only.
    EXPECT_EQ(prefs.getInt("level"), 6);
    prefs.setInt("level", 7);
    // The flush reports success although nothing reaches the backend, so the counter is what
    // proves that the damaged store was left alone.
    EXPECT_TRUE(prefs.flush());
    EXPECT_EQ(writes, 0);
}

TEST(PreferenceText, WritesTheDocumentedFormat) {
    // The map keeps its keys in byte order, and the text follows it: Coin, IncomeValue, Skin Pack.
    // The last key has a space and is therefore quoted, while the other two stay bare.
    const Values values{{"Coin", 1250}, {"IncomeValue", 1.4f}, {"Skin Pack", std::string("line one\nsays \"hi\"")}};
    // The last line holds the entry count and the checksum of all text before it, so a change to
    // any expected line also changes the eight hex digits.
    EXPECT_EQ(PreferenceStore::serialize(values),
              "tallstack-prefs 1\n"
              "int Coin 1250\n"
              "float IncomeValue 1.4\n"
              "string \"Skin Pack\" \"line one\\nsays \\\"hi\\\"\"\n"
              "end 3 fdb9f7ca\n");
}

TEST(PreferenceText, AwkwardKeysAndValuesComeBackUnchanged) {
    // The length is given because the constructor would otherwise stop at the zero byte and keep
    // just "nul". The 8 is 3 letters, the zero byte and 4 letters.
    const std::string nul("nul\0byte", 8);
    // The keys include the format's own words, such as "end" and "int", and bytes that would break
    // a line or a quoted string. Some strings look like entries or escapes and must come back as
    // plain text. The floats cover both ends of the range, the subnormals, the infinities and NaN.
    const Values values{
        {"", 1},
        {" ", 2},
        {"two words", 3},
        {"key=value", 4},
        {"\"quoted\"", 5},
        {"back\\slash", 6},
        {"tab\tand\nnewline\r", 7},
        {"\x01\x1f\x7f", 8},
        {nul, 9},
        {"ключ 鍵 🔑", 10},
        {"end", std::string("end 0 00000000")},
        {"int", std::string("int x 1")},
        {"max", std::numeric_limits<int>::max()},
        {"min", std::numeric_limits<int>::min()},
        {"s empty", std::string()},
        {"s spaces", std::string("  both ends  ")},
        {"s lines", std::string("one\ntwo\r\nthree\n")},
        {"s escapes", std::string("\\n is not a newline, \\\" nor \\x41")},
        {"s controls", std::string("\t\x01\x1b[0m\x7f")},
        {"s nul", nul},
        {"s bytes", std::string("\xff\xfe not UTF-8 \xc3")},
        {"s unicode", std::string("€ ü 日本 🏆")},
        {"s long", std::string(10000, 'x')},
        {"f -0", -0.0f},
        {"f third", 1.0f / 3.0f},
        {"f max", std::numeric_limits<float>::max()},
        {"f lowest", std::numeric_limits<float>::lowest()},
        {"f min", std::numeric_limits<float>::min()},
        {"f subnormal", std::numeric_limits<float>::denorm_min()},
        {"f inf", std::numeric_limits<float>::infinity()},
        {"f -inf", -std::numeric_limits<float>::infinity()},
        {"f nan", std::numeric_limits<float>::quiet_NaN()},
        {"f 2^24+2", 16777218.0f},
        {"f pi", 3.14159265f},
    };
    const std::string text = PreferenceStore::serialize(values);
    Values back;
    std::string fault;
    ASSERT_TRUE(PreferenceStore::parse(text, back, fault)) << fault << "\n" << text;
    // Comparing the maps with == would fail on the NaN entry even when it was read back correctly.
    EXPECT_TRUE(sameValues(values, back)) << text;
    // Escaping keeps every entry on its own line: header + entries + end line.
    EXPECT_EQ(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')), values.size() + 2);
    // One text per store: what was read is written back byte for byte.
    EXPECT_EQ(PreferenceStore::serialize(back), text);
}

TEST(PreferenceText, FloatsUseTheFewestDigitsThatReadBackExactly) {
    // Each pair is tested both ways: the float must be written as this text, and the text must
    // read back as the same bits. One third shows why digits matter: 0.3333333 is a different
    // float, while 0.33333334 is the right one.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.1f, "0.1"},
        {1.4f, "1.4"},
        {-150.0f, "-150"},
        {-0.0f, "-0"},
        {1.0f / 3.0f, "0.33333334"},
        {0.0100038275f, "0.0100038275"},  // one of the few that need all 9 digits
        {16777216.0f, "16777216"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::min(), "1.1754944e-38"},
        {std::numeric_limits<float>::denorm_min(), "1.4013e-45"},
        {std::numeric_limits<float>::infinity(), "inf"},
        {-std::numeric_limits<float>::infinity(), "-inf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatFloat(c.value), c.text);
        float back = 0.0f;
        ASSERT_TRUE(parseFloat(c.text, back));
        EXPECT_TRUE(sameBits(back, c.value));
    }
    // A refused text must leave the output as it was, so one variable goes through all the bad
    // inputs and must still be 7 at the end.
    float untouched = 7.0f;
    // The parser takes the whole text or nothing: leading space, a plus sign, trailing letters and
    // a decimal comma are refused. The largest float is about 3.4e38, so 1e39 is refused too and
    // does not become infinity.
    for (const char* bad : {"", " 1", "+1", "1.5x", "1,5", "1e39", "-1e39", "one"}) {
        EXPECT_FALSE(parseFloat(bad, untouched)) << bad;
    }
    EXPECT_EQ(untouched, 7.0f);
}

TEST(PreferenceText, SampledFloatBitPatternsAllReadBackExactly) {
    int failures = 0;
    // The counter has 64 bits because a 32-bit one could never exceed the limit and the loop would
    // not end. Steps of 40009 give about 107,000 samples over the whole range, and five failures
    // are enough to stop.
    for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu && failures < 5; bits += 40009) {
        const auto b = static_cast<std::uint32_t>(bits);
        float v = 0.0f;
        // Copying the bytes turns the pattern into a float without breaking the aliasing rules, as
        // a pointer cast would.
        std::memcpy(&v, &b, sizeof v);
        float back = 0.0f;
        if (!parseFloat(formatFloat(v), back) || !sameBits(back, v)) {
            ADD_FAILURE() << std::hex << b << " wrote " << formatFloat(v);
            ++failures;
        }
    }
}

TEST(PreferenceText, FloatsIgnoreTheUserLocale) {
    // Systems spell and install locales differently, so several names are tried until one really
    // gives a decimal comma.
    const char* commaLocales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "ru_RU.UTF-8", "de_DE"};
    const char* found = nullptr;
    for (const char* name : commaLocales) {
        // setlocale returns null for a locale that is not installed. One that is installed stays
        // active even if its decimal point is no comma, which is why the skip below goes back to
        // "C" first.
        if (std::setlocale(LC_ALL, name) && std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
            found = name;
            break;
        }
    }
    if (!found) {
        std::setlocale(LC_ALL, "C");
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    // The locale belongs to the whole process. The results are collected first and checked after
    // "C" is back, so neither the checks nor later tests run under the comma locale.
    const std::string text = formatFloat(1.5f);
    float point = 0.0f, comma = 0.0f;
    const bool readPoint = parseFloat("2.25", point);
    const bool readComma = parseFloat("2,25", comma);
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(text, "1.5") << found;
    EXPECT_TRUE(readPoint && point == 2.25f);
    EXPECT_FALSE(readComma);
}

TEST(PreferenceText, DamagedTextIsRefusedWithTheLineAndTheFault) {
    const std::string good = sealed("int Coin 5\nint level 2\n", 2);
    const struct {
        const char* name;
        std::string text;
        const char* fault;
    } cases[] = {
        {"empty file", "", "line 1: empty file"},
        {"not the format", "\x89PNG\r\n\x1a\n\0\0", "line 1: not a preference store"},
        {"newer format", "tallstack-prefs 2\nend 0 00000000\n", "line 1: unsupported version \"2\""},
        {"cut inside a line", good.substr(0, good.find("level") + 3), "line 3: cut short"},
        {"cut after a line", good.substr(0, good.find("end")), "line 4: no end line"},
        {"unknown type", sealed("bool HapticsActive 1\n", 1), "line 2: unknown type \"bool\""},
        {"type with nothing after it", sealed("int\n", 1), "line 2: no key after the type"},
        {"int not a number", sealed("int level twelve\n", 1), "line 2: bad int value \"twelve\""},
        {"int out of range", sealed("int Coin 4294967296\n", 1), "line 2: bad int value"},
        {"float out of range", sealed("float x 1e39\n", 1), "line 2: bad float value"},
        {"float with a comma", sealed("float x 1,5\n", 1), "line 2: bad float value \"1,5\""},
        {"string without quotes", sealed("string name bob\n", 1), "line 2: bad string value"},
        {"missing value", sealed("int level\n", 1), "line 2: no value after the key"},
        {"bad escape", sealed("string name \"a\\qb\"\n", 1), "line 2: bad escape \"\\\\q\""},
        {"short hex escape", sealed("string name \"\\x4\"\n", 1), "line 2: bad escape"},
        {"unterminated string", sealed("string \"name 1\n", 1), "line 2: quoted string without its closing quote"},
        {"raw tab in a string", sealed("string name \"a\tb\"\n", 1), "line 2: raw control byte"},
        {"text after a string", sealed("string name \"a\" b\n", 1), "line 2: text after the string value"},
        {"key that needs quotes", sealed("int a\"b 1\n", 1), "line 2: key \"a\\\"b\" should be quoted"},
        {"key twice", sealed("int level 1\nint level 2\n", 2), "line 3: key \"level\" appears twice"},
        {"wrong count", sealed("int level 1\n", 2), "line 3: end line"},
        {"changed value", std::string(good).replace(good.find("Coin 5"), 6, "Coin 9"), "line 4: end line"},
        {"text after the end", good + "int extra 1\n", "line 4: text after the end line"},
        // Readable, but not as the game writes it: each store has one text, so a file that
        // differs was written by something else.
        {"unsorted keys", sealed("int level 2\nint Coin 5\n", 2), "line 3: key \"Coin\" is out of order"},
        {"a key twice, apart", sealed("int a 1\nint b 2\nint a 3\n", 3), "line 4: key \"a\" is out of order"},
        {"quoted key that could be bare", sealed("int \"Coin\" 5\n", 1), "line 2: quoted key \"Coin\" should be bare"},
        {"float not shortest", sealed("float IncomeValue 1.40\n", 1), "line 2: float value \"1.40\" should be written \"1.4\""},
        {"float exponent", sealed("float x 1e2\n", 1), "line 2: float value \"1e2\" should be written \"100\""},
        {"float hex", sealed("float x 0x1p3\n", 1), "should be written \"8\""},
        {"float NaN spelling", sealed("float x NaN\n", 1), "should be written \"nan\""},
        {"float infinity spelling", sealed("float x infinity\n", 1), "should be written \"inf\""},
        {"int leading zero", sealed("int level 007\n", 1), "line 2: int value \"007\" should be written \"7\""},
        {"int minus zero", sealed("int level -0\n", 1), "line 2: int value \"-0\" should be written \"0\""},
        {"escape of a plain byte", sealed("string s \"\\x41\"\n", 1), "line 2: escape \"\\\\x41\" should be written \"A\""},
        {"hex for a newline", sealed("string s \"\\x0a\"\n", 1), "should be written \"\\\\n\""},
        {"upper-case hex", sealed("string s \"\\x1F\"\n", 1), "should be written \"\\\\x1f\""},
        {"escape in a key", sealed("int \"a b\\x21\" 1\n", 1), "line 2: escape \"\\\\x21\" should be written \"!\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The output starts with an old entry, so finding it empty afterwards proves that a failed
        // parse clears it and leaves no half-read store.
        Values out{{"stale", 1}};
        std::string fault;
        EXPECT_FALSE(PreferenceStore::parse(c.text, out, fault));
        // The expected fault need only be part of the message, so a case may give just its
        // beginning or its telling words.
        EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
        EXPECT_TRUE(out.empty());
    }
}

TEST(PreferenceText, EveryCutShortCopyIsRefused) {
    const std::string text = PreferenceStore::serialize(
        {{"Coin", 120}, {"IncomeValue", 1.8f}, {"SkinsOrder", std::string("a,b,c")}, {"last key", -3}});
    Values out;
    std::string fault;
    // The lengths run from nothing to one byte short of the whole, so even a copy that lacks just
    // the final newline is refused.
    for (size_t n = 0; n < text.size(); ++n) {
        EXPECT_FALSE(PreferenceStore::parse(text.substr(0, n), out, fault)) << "cut at " << n;
    }
    // The whole text is accepted, which shows that the refusals above came from the cuts.
    EXPECT_TRUE(PreferenceStore::parse(text, out, fault)) << fault;
}

/*
 * Feeds shop catalogues to ShopContent and checks both what it keeps and the complaints it makes
 * about the rest. The ShopFile tests go through load with a file on disk, while the
 * ShopCatalogueText tests pass JSON text straight to read under the name catalogue.json. The texts
 * are put together from shared fragments, so line breaks in a fragment decide the line numbers
 * expected in the messages. Tests that count messages empty the log before the catalogue is read
 * and take it again afterwards. The last test follows the entries on into DataManager and the
 * portrait registry.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "TestEngine.h"
#include "platform/DebugLog.h"
#include "platform/Resources.h"
#include "platform/render/PortraitRegistry.h"
#include "scenes/ShopContent.h"
#include "screens/DataManager.h"

namespace {

// Gives a test its own catalogue file in the temp directory and removes it afterwards, even when a
// failed ASSERT ended the test early. The engine is declared first, so it is built before the path
// and outlives it.
struct ShopFile : ::testing::Test {
    TestEngine engine;
    std::string path = uniquePath();
    static std::string uniquePath() {
        // current_test_info is null outside a running test. That is no problem here, because gtest
        // builds the fixture anew for each test, while that test is the current one.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The name of a parameterised test ends in a slash and the row's index, such as "/0". Left
        // in, the slash would make the first half of the name a directory that nobody creates.
        for (char& c : name)
            if (c == '/') c = '_';
        return ::testing::TempDir() + "shop_catalogue_" + name + ".json";
    }
    ~ShopFile() override { std::remove(path.c_str()); }

    // Writes json to the test's file, loads it and returns the texts of the Error lines alone, so
    // lines of other levels do not disturb the counts. The result of load is dropped here; callers
    // judge by the errors and by content.
    std::vector<std::string> loadText(const std::string& json, ShopContent& content) {
        // The stream is a temporary that dies at the end of this statement, which flushes and
        // closes the file before load opens it.
        std::ofstream(path) << json;
        // Drops what was logged earlier, or old errors would be counted as the catalogue's.
        ts::Log().take();
        content.load(path);
        std::vector<std::string> errors;
        for (const auto& line : ts::Log().take())
            if (line.level == ts::LogLevel::Error) errors.push_back(line.text);
        return errors;
    }
};

const char* const kSkinHead = R"({"skins": [{"id": "ch_a", "name": "A", "icon": "a.png",
  "colors": {"skin": "#ffffff", "top": "#000000", "bottom": "#111111", "shoes": "#222222", "hair": "#333333"},
  "parts": [)";
const char* const kSkinTail = R"(]}], "currencies": []})";
const char* const kGoodPart = R"({"name": "hat", "on": "head", "shape": "sphere", "at": [0, 1, 0], "size": [1, 1, 1], "color": "#abcdef"})";

struct PartCase {
    const char* part;
    const char* place;  // where the message points
};
struct BadPart : ShopFile, ::testing::WithParamInterface<PartCase> {};

}  // namespace

// The first four rows spoil one field each, the last puts a number where an object belongs. The
// short "at" is blamed on the part as a whole, because "at" and "size" share one message.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadPart,
    ::testing::Values(
        PartCase{R"({"on": "tail", "shape": "box", "at": [0,0,0], "size": [1,1,1], "color": "#000000"})", "parts[1].on"},
        PartCase{R"({"shape": "pyramid", "at": [0,0,0], "size": [1,1,1], "color": "#000000"})", "parts[1].shape"},
        PartCase{R"({"shape": "box", "at": [0,0], "size": [1,1,1], "color": "#000000"})", "parts[1]"},
        PartCase{R"({"shape": "box", "at": [0,0,0], "size": [1,1,1], "color": "red"})", "parts[1].color"},
        PartCase{R"(7)", "parts[1]"}));

// The bad part stands between two good ones, so it is parts[1]. Two parts left over prove that
// reading goes on behind it.
TEST_P(BadPart, IsSkippedWithAMessageNamingTheFileAndThePlaceAndTheOtherPartsStay) {
    ShopContent content;
    const std::string json = std::string(kSkinHead) + kGoodPart + "," + GetParam().part + "," + kGoodPart + kSkinTail;
    const auto errors = loadText(json, content);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind(path + ":3: skins[0]." + GetParam().place, 0), 0u) << errors[0];
    ASSERT_EQ(content.skins().size(), 1u);
    EXPECT_EQ(content.skins()[0].parts.size(), 2u);
    // The red byte of #abcdef is 0xab, or 171, and 171 / 255 is about 0.67: channels run from 0 to
    // 1.
    EXPECT_FLOAT_EQ(content.skins()[0].parts[0].color.r, 0xab / 255.0f);
}

// Ids are the keys of the entries' statuses: one the game stores its own values under would
// write a status over them.
TEST_F(ShopFile, EntriesWithoutAnIdOrWithAnIdSeenBeforeOrAKeyOfTheGameAreSkipped) {
    ShopContent content;
    // The looks share these valid kinds, so the id alone decides which of them are kept.
    const std::string kinds = R"("kinds": {"cash": "bill", "gold": "goldbar", "gem": "gem"})";
    // clang-format off
    const auto errors = loadText(std::string(kSkinHead) + kGoodPart + R"(]}], "currencies": [
        {"id": "gem", )" + kinds + R"(},
        {"name": "no id", )" + kinds + R"(},
        {"id": "gem", )" + kinds + R"(},
        {"id": "ch_a", )" + kinds + R"(},
        {"id": "Coin", )" + kinds + R"(},
        {"id": "IncStackLevel", )" + kinds + R"(},
        {"id": "PlayerSpeed", )" + kinds + R"(},
        {"id": "abc", )" + kinds + "}]}",
                                 content);
    // clang-format on
    ASSERT_EQ(errors.size(), 6u);
    // Entry 0 is the first "gem" and passes, so the errors start with entry 1 and run in file
    // order to entry 6.
    EXPECT_NE(errors[0].find("currencies[1].id"), std::string::npos);
    EXPECT_NE(errors[1].find("currencies[2].id: \"gem\" is there twice"), std::string::npos);
    // Skins and currencies share one set of ids, as both store their status under the bare id.
    EXPECT_NE(errors[2].find("currencies[3].id: \"ch_a\" is there twice"), std::string::npos) << "a skin's id";
    // These three belong to Coin, IncStackLevel and PlayerSpeed.
    for (size_t i = 3; i < 6; ++i)
        EXPECT_NE(errors[i].find("is a key the game stores its own values under; skipped"), std::string::npos)
            << errors[i];
    // Of eight entries the first and the last remain. A refused entry leaves no gap, so "abc"
    // moves up from index 7 to 1.
    ASSERT_EQ(content.currencies().size(), 2u);
    EXPECT_EQ(content.currencies()[1].id, "abc");
}

TEST_F(ShopFile, MissingOrDamagedFileOffersNothingAndSaysWhichFile) {
    ShopContent content;
    EXPECT_FALSE(content.load(path + ".missing"));
    const auto lines = ts::Log().take();
    ASSERT_FALSE(lines.empty());
    // The log was not emptied before this load, so only its last line is looked at.
    EXPECT_NE(lines.back().text.find(path + ".missing"), std::string::npos);
    // The first text breaks off after 11 characters, so the reader misses a value at column 12.
    // The second is sound JSON, but a list where the catalogue needs an object. One content object
    // takes both loads and must have no skins after either.
    for (const char* damaged : {"{\"skins\": [", "[1, 2]"}) {
        const auto errors = loadText(damaged, content);
        ASSERT_EQ(errors.size(), 1u) << damaged;
        // The reader's own words: not "not a JSON object" for text that is no JSON at all.
        EXPECT_NE(errors[0].find(*damaged == '[' ? "is not a JSON object" : "is not valid JSON at line 1, column 12"),
                  std::string::npos)
            << errors[0];
        EXPECT_TRUE(content.skins().empty());
    }
}

// Only Error lines fail this test. The number of skins is fixed below, so adding one to the
// shipped catalogue means changing it here too.
TEST_F(ShopFile, TheShippedCatalogueLoadsWithoutAComplaint) {
    ShopContent content;
    ts::Log().take();
    ASSERT_TRUE(content.load(TALLSTACK_SOURCE_DIR "/content/Shop/catalogue.json"));
    for (const auto& line : ts::Log().take()) EXPECT_NE(line.level, ts::LogLevel::Error) << line.text;
    EXPECT_EQ(content.skins().size(), 6u);
}

namespace {
struct TypeCase {
    std::string skin;     // the one skin entry
    std::string fault;    // the one fault, after "catalogue.json:1: "
    size_t skins, parts;  // what still plays
};
const std::string kColors =
    R"("colors": {"skin": "#ffffff", "top": "#000000", "bottom": "#111111", "shoes": "#222222", "hair": "#333333"})";
// The comma is added only when something follows, since JSON allows none before a closing brace.
std::string skin(const std::string& rest) {
    return R"({"id": "ch_a", )" + kColors + (rest.empty() ? "" : ", " + rest) + "}";
}
// Puts fields behind the required values of a good box, so a complaint can only come from fields.
std::string part(const std::string& fields) {
    return skin(R"("parts": [{"shape": "box", "at": [0, 0, 0], "size": [1, 1, 1], "color": "#000000", )" + fields +
                "}]");
}
const std::string kNoPiece = " is no figure piece (body, torso, head, armL, armR, legL, legR); skipped";
}  // namespace

// How much is lost depends on the value. An entry that is no object or has no usable id goes as a
// whole, a wrong "parts" leaves a skin without parts, and a wrong name, colours or rotation costs
// only that value.
TEST(ShopCatalogueText, AValueOfTheWrongTypeIsReportedWithItsPlaceAndOnlyItsPieceIsLeftOut) {
    TestEngine engine;
    // 1e300 and 1e39 are valid JSON but beyond a float, which ends near 3.4e38. A part can do
    // without its rotation, so it stays (parts is 1); it cannot do without "at", so it goes (parts
    // is 0). The line break in "ta\nil" must come out escaped, which keeps the message on one
    // line.
    const TypeCase cases[] = {
        {skin(R"("parts": "hat")"), "skins[0].parts: needs a list of parts; the skin has none", 1, 0},
        {skin(R"("parts": {"name": "hat"})"), "skins[0].parts: needs a list of parts; the skin has none", 1, 0},
        {skin(R"("parts": 5)"), "skins[0].parts: needs a list of parts; the skin has none", 1, 0},
        {R"({"id": "ch_a", "colors": ["#ffffff"]})",
         "skins[0].colors: needs an object of the colours skin, top, bottom, shoes, hair; white is used", 1, 0},
        {skin(R"("name": 5)"), "skins[0].name: needs a text; left empty", 1, 0},
        {"7", "skins[0]: an entry is an object; skipped", 0, 0},
        {R"({"id": 5})", "skins[0].id: needs a name; skipped", 0, 0},
        {part(R"("on": 5)"), "skins[0].parts[0].on: \"\"" + kNoPiece, 1, 0},
        {part(R"("on": "ta\nil")"), "skins[0].parts[0].on: \"ta\\nil\"" + kNoPiece, 1, 0},
        {part(R"("rotation": [1e300, 0, 0])"),
         "skins[0].parts[0].rotation: needs three numbers (degrees); no rotation is used", 1, 1},
        {skin(R"("parts": [{"shape": "box", "at": [0, 0, 1e39], "size": [1, 1, 1], "color": "#000000"}])"),
         "skins[0].parts[0]: needs \"at\" and \"size\" as three numbers each, none beyond 1000; skipped", 1, 0},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.skin);
        ShopContent content;
        ts::Log().take();
        // read returns true although something was refused; false is for a text that is unusable
        // as a whole, as in the nesting test below.
        EXPECT_TRUE(content.read(R"({"skins": [)" + c.skin + R"(], "currencies": []})", "catalogue.json"));
        const auto lines = ts::Log().take();
        // Exactly one line: a wrong value must not draw further messages after it.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].text, "catalogue.json:1: " + c.fault);
        ASSERT_EQ(content.skins().size(), c.skins);
        // Rows whose entry is dropped leave the list empty, and index 0 would be out of range.
        if (c.skins) {
            EXPECT_EQ(content.skins()[0].parts.size(), c.parts);
        }
    }
}

TEST(ShopCatalogueText, ACatalogueNestedFiftyThousandDeepIsRefusedWithItsPlace) {
    TestEngine engine;
    ShopContent content;
    // The text before the brackets has 35 characters and already opens three levels. The first
    // bracket is therefore level 4 at column 36, level 64 is at column 96, and column 97 opens
    // level 65, the first one too deep.
    const std::string deep =
        R"({"skins": [{"id": "ch_a", "parts": )" + std::string(50000, '[') + std::string(50000, ']') + "}]}";
    ts::Log().take();
    EXPECT_FALSE(content.read(deep, "catalogue.json"));
    const auto lines = ts::Log().take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text,
              "catalogue.json:1: the shop catalogue is nested deeper than 64 at line 1, column 97; the shop offers "
              "nothing");
    EXPECT_TRUE(content.skins().empty());
}

namespace {
struct LookCase {
    std::string catalogue;            // after {"skins": [],
    std::vector<std::string> faults;  // after "catalogue.json:LINE: "
    size_t looks;
    std::string standard;
};
const std::string kBuiltIn = R"("cash": "bill", "gold": "goldbar", "gem": "gem")";
// rest goes between the end of the list and the last brace, so it has to bring its own leading
// comma.
std::string looks(const std::string& entry, const std::string& rest = "") {
    return R"("currencies": [)" + entry + "]" + rest + "}";
}
// Only "cash" is built from a part here. fields follows the colour directly and so must start with
// a comma too.
std::string partKind(const std::string& fields) {
    return looks(R"({"id": "gem", "kinds": {"gold": "goldbar", "gem": "gem", "cash": [{"shape": "cone", "at": [0, 0, 0],
                 "size": [0.2, 0.1, 0.2], "color": "#00ff00")" +
                 fields + "}]}}");
}
const std::string kSkipped = "; the look is skipped";
}  // namespace

// A missing or unusable kind costs the whole look, while a bad detail costs only itself: 2
// segments lie outside 3 to 64 and become 16, a roundness of 0.9 lies above 0.5 and becomes 0.35.
// The pyramid row expects two messages, because losing its only part leaves "cash" with nothing to
// draw.
TEST(ShopCatalogueText, ALookNeedsAllThreeKindsAndABadDetailOfAPartOnlyFallsBackToItsDefault) {
    TestEngine engine;
    // clang-format off
    const LookCase cases[] = {
        {looks(R"({"id": "gem", "kinds": {)" + kBuiltIn + "}}", R"(, "standardCurrency": "gem")"), {}, 1, "gem"},
        {looks(R"({"id": "gem"})"),
         {"currencies[0].kinds: needs an object of the kinds cash, gold and gem" + kSkipped}, 0, ""},
        {looks(R"({"id": "gem", "kinds": {"cash": "bill", "gold": "nope", "gem": "gem"}})"),
         {"currencies[0].kinds.gold: \"nope\" is no model" + kSkipped}, 0, ""},
        {looks(R"({"id": "gem", "kinds": {"cash": "bill", "gold": "goldbar", "gem": 5}})"),
         {"currencies[0].kinds.gem: needs a model's name or a list of parts" + kSkipped}, 0, ""},
        {looks(R"({"id": "gem", "kinds": {"cash": [{"shape": "pyramid"}], "gold": "goldbar", "gem": "gem"}})"),
         {"currencies[0].kinds.cash[0].shape: needs one of box, rounded_box, cylinder, cone, sphere; skipped",
          "currencies[0].kinds.cash: has no part to draw" + kSkipped},
         0, ""},
        {partKind(R"(, "segments": 2)"),
         {"currencies[0].kinds.cash[0].segments: needs a whole number from 3 to 64; 16 is used"}, 1, ""},
        {partKind(R"(, "topRatio": 1.5)"), {"currencies[0].kinds.cash[0].topRatio: needs a number from 0 to 1; 0 is used"},
         1, ""},
        {partKind(R"(, "faceted": "yes")"), {"currencies[0].kinds.cash[0].faceted: needs true or false; false is used"}, 1,
         ""},
        {partKind(R"(, "on": "head")"), {"currencies[0].kinds.cash[0].on: a bill's part moves with no figure piece; ignored"},
         1, ""},
        {partKind(R"(, "roundness": 0.9)"),
         {"currencies[0].kinds.cash[0].roundness: needs a number from 0 to 0.5; 0.35 is used"}, 1, ""},
        {looks(R"({"id": "gem", "kinds": {)" + kBuiltIn + "}}", R"(, "standardCurrency": "cash")"),
         {"standardCurrency: \"cash\" is no currency look; the money page offers the looks of the order alone"}, 1, ""},
        {looks(R"({"id": "gem", "kinds": {)" + kBuiltIn + "}}", R"(, "standardCurrency": 5)"),
         {"standardCurrency: needs a look's id; the money page offers the looks of the order alone"}, 1, ""},
    };
    // clang-format on
    for (const LookCase& c : cases) {
        SCOPED_TRACE(c.catalogue);
        ShopContent content;
        ts::Log().take();
        EXPECT_TRUE(content.read(R"({"skins": [], )" + c.catalogue, "catalogue.json"));
        std::vector<std::string> faults;
        // text is the message without file and line, which are checked in the test of the unknown
        // keys.
        for (const FileFault& f : content.faults()) faults.push_back(f.text);
        EXPECT_EQ(faults, c.faults);
        // A complaint kept in faults() is logged once as well, so both counts must agree.
        EXPECT_EQ(ts::Log().take().size(), c.faults.size());
        EXPECT_EQ(content.currencies().size(), c.looks);
        EXPECT_EQ(content.standardCurrency(), c.standard);
    }
}

// A misspelt key is refused as a level file refuses one: named with its line, and ignored.
TEST(ShopCatalogueText, UnknownKeysAreNamedWithTheirLineAndTheEntryStillPlays) {
    TestEngine engine;
    ShopContent content;
    ts::Log().take();
    EXPECT_TRUE(
        content.read("{\"skins\": [\n"
                     "  {\"id\": \"ch_a\", \"nmae\": \"A\",\n" +
                         kColors.substr(0, kColors.size() - 1) +
                         ", \"hat\": \"#000000\"},\n"
                         "   \"parts\": [{\"shape\": \"box\", \"at\": [0, 0, 0], \"size\": [1, 1, 1],\n"
                         "              \"color\": \"#000000\", \"colour\": 1}]}],\n"
                         " \"currencies\": [{\"id\": \"gem\", \"kinds\": {" +
                         kBuiltIn +
                         ", \"ruby\": \"gem\"},\n"
                         "   \"note\": \"a designer's comment\"}],\n"
                         " \"standardcurrency\": \"gem\"}",
                     "catalogue.json"));
    std::vector<std::string> faults;
    for (const FileFault& f : content.faults()) faults.push_back(f.format("catalogue.json"));
    EXPECT_EQ(faults, (std::vector<std::string>{
                          "catalogue.json:8: standardcurrency: unknown field \"standardcurrency\"; ignored",
                          "catalogue.json:2: skins[0].nmae: unknown field \"nmae\"; ignored",
                          "catalogue.json:3: skins[0].colors.hat: unknown field \"hat\"; ignored",
                          "catalogue.json:5: skins[0].parts[0].colour: unknown field \"colour\"; ignored",
                          "catalogue.json:6: currencies[0].kinds.ruby: unknown field \"ruby\"; ignored",
                      }));
    ASSERT_EQ(content.skins().size(), 1u);
    EXPECT_EQ(content.skins()[0].parts.size(), 1u);
    EXPECT_EQ(content.currencies().size(), 1u);
    const auto logged = ts::Log().take();
    ASSERT_EQ(logged.size(), faults.size());
    EXPECT_EQ(logged[0].text, faults[0]);
}

TEST(ShopCatalogueText, AnEntryWithoutAnIconIsShownByAPortraitOfItsOwnModels) {
    TestEngine engine;
    ShopContent content;
    ASSERT_TRUE(content.read(R"({"skins": [)" + skin(R"("icon": "a.png")") + "," +
                                 R"({"id": "ch_portrait", )" + kColors + R"(}], "currencies": [
        {"id": "look_portrait", "kinds": {"cash": "bill", "gold": "goldbar", "gem": "gem"}}]})",
                             "catalogue.json"));
    content.registerModels(ts::Assets());
    DataManager& catalogue = ts::GameObject::create("DataManager").addComponent<DataManager>();
    content.fill(catalogue);

    ASSERT_EQ(catalogue.SkinsDatas.size(), 2u);
    EXPECT_EQ(catalogue.SkinsDatas[0]->icon, "a.png");
    // An entry with an icon keeps it, and no portrait is registered under its id.
    EXPECT_EQ(ts::PortraitRegistry::find("icon:ch_a"), nullptr) << "its own icon is drawn, no portrait";
    EXPECT_EQ(catalogue.SkinsDatas[1]->icon, "icon:ch_portrait");
    const ts::PortraitDef* figure = ts::PortraitRegistry::find("icon:ch_portrait");
    ASSERT_NE(figure, nullptr);
    // A skin's portrait has a single piece, the model named after the skin.
    ASSERT_EQ(figure->pieces.size(), 1u);
    EXPECT_EQ(figure->pieces[0].model, "skin:ch_portrait");

    ASSERT_EQ(catalogue.CurrencyDatas.size(), 1u);
    EXPECT_EQ(catalogue.CurrencyDatas[0]->icon, "icon:look_portrait");
    const ts::PortraitDef* kinds = ts::PortraitRegistry::find("icon:look_portrait");
    ASSERT_NE(kinds, nullptr);
    std::vector<std::string> models;
    for (const ts::PortraitPiece& p : kinds->pieces) models.push_back(p.model);
    // A look's portrait has one piece per kind, in the order cash, gold, gem. Built-in kinds go by
    // their plain model names.
    EXPECT_EQ(models, (std::vector<std::string>{"bill", "goldbar", "gem"}));
}

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "platform/Engine.h"
#include "scenes/UiShopContent.h"

namespace {

struct ShopFile : ::testing::Test {
    ts::Engine engine;
    std::string path = uniquePath();
    static std::string uniquePath() {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            if (c == '/') c = '_';
        return ::testing::TempDir() + "shop_catalogue_" + name + ".json";
    }
    ~ShopFile() override { std::remove(path.c_str()); }

    std::vector<std::string> loadText(const std::string& json, ShopContent& content) {
        std::ofstream(path) << json;
        engine.log().take();
        content.load(path);
        std::vector<std::string> errors;
        for (const auto& line : engine.log().take())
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

INSTANTIATE_TEST_SUITE_P(
    Faults, BadPart,
    ::testing::Values(
        PartCase{R"({"on": "tail", "shape": "box", "at": [0,0,0], "size": [1,1,1], "color": "#000000"})", "parts[1].on"},
        PartCase{R"({"shape": "pyramid", "at": [0,0,0], "size": [1,1,1], "color": "#000000"})", "parts[1].shape"},
        PartCase{R"({"shape": "box", "at": [0,0], "size": [1,1,1], "color": "#000000"})", "parts[1]"},
        PartCase{R"({"shape": "box", "at": [0,0,0], "size": [1,1,1], "color": "red"})", "parts[1].color"},
        PartCase{R"(7)", "parts[1]"}));

TEST_P(BadPart, IsSkippedWithAMessageNamingTheFileAndThePlaceAndTheOtherPartsStay) {
    ShopContent content;
    const std::string json = std::string(kSkinHead) + kGoodPart + "," + GetParam().part + "," + kGoodPart + kSkinTail;
    const auto errors = loadText(json, content);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind(path + ": skins[0]." + GetParam().place, 0), 0u) << errors[0];
    ASSERT_EQ(content.skins().size(), 1u);
    EXPECT_EQ(content.skins()[0].parts.size(), 2u);
    EXPECT_FLOAT_EQ(content.skins()[0].parts[0].color.r, 0xab / 255.0f);
}

TEST_F(ShopFile, EntriesWithoutAnIdOrWithADuplicateIdAreSkipped) {
    ShopContent content;
    const auto errors = loadText(R"({"skins": [], "currencies": [
        {"id": "gem", "color": "#00ffff", "mark": "#ffffff"},
        {"name": "no id", "color": "#00ffff", "mark": "#ffffff"},
        {"id": "gem", "color": "#00ff00", "mark": "#ffffff"},
        {"id": "abc", "color": "#00ff00", "mark": "#ffffff"}]})",
                                 content);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("currencies[1].id"), std::string::npos);
    EXPECT_NE(errors[1].find("currencies[2].id: \"gem\" is there twice"), std::string::npos);
    ASSERT_EQ(content.currencies().size(), 2u);
    EXPECT_EQ(content.currencies()[1].id, "abc");
}

TEST_F(ShopFile, MissingOrDamagedFileOffersNothingAndSaysWhichFile) {
    ShopContent content;
    EXPECT_FALSE(content.load(path + ".missing"));
    const auto lines = engine.log().take();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().text.find(path + ".missing"), std::string::npos);
    const auto errors = loadText("{\"skins\": [", content);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("not a JSON object"), std::string::npos);
    EXPECT_TRUE(content.skins().empty());
}

TEST_F(ShopFile, TheShippedCatalogueLoadsWithoutAComplaint) {
    ShopContent content;
    engine.log().take();
    ASSERT_TRUE(content.load(TALLSTACK_SOURCE_DIR "/content/Shop/catalogue.json"));
    for (const auto& line : engine.log().take()) EXPECT_NE(line.level, ts::LogLevel::Error) << line.text;
    EXPECT_EQ(content.skins().size(), 6u);
}

namespace {
struct TypeCase {
    std::string skin;     // the one skin entry
    std::string fault;    // the one error, after "catalogue.json: "
    size_t skins, parts;  // what still plays
};
const std::string kColors =
    R"("colors": {"skin": "#ffffff", "top": "#000000", "bottom": "#111111", "shoes": "#222222", "hair": "#333333"})";
std::string skin(const std::string& rest) {
    return R"({"id": "ch_a", )" + kColors + (rest.empty() ? "" : ", " + rest) + "}";
}
std::string part(const std::string& fields) {
    return skin(R"("parts": [{"shape": "box", "at": [0, 0, 0], "size": [1, 1, 1], "color": "#000000", )" + fields +
                "}]");
}
const std::string kNoPiece = " is no figure piece (body, torso, head, armL, armR, legL, legR); skipped";
}  // namespace

TEST(ShopCatalogueText, AValueOfTheWrongTypeIsReportedWithItsPlaceAndOnlyItsPieceIsLeftOut) {
    ts::Engine engine;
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
        engine.log().take();
        EXPECT_TRUE(content.read(R"({"skins": [)" + c.skin + R"(], "currencies": []})", "catalogue.json"));
        const auto lines = engine.log().take();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].text, "catalogue.json: " + c.fault);
        ASSERT_EQ(content.skins().size(), c.skins);
        if (c.skins) {
            EXPECT_EQ(content.skins()[0].parts.size(), c.parts);
        }
    }
}

TEST(ShopCatalogueText, ACatalogueNestedFiftyThousandDeepIsRefusedWithItsPlace) {
    ts::Engine engine;
    ShopContent content;
    const std::string deep =
        R"({"skins": [{"id": "ch_a", "parts": )" + std::string(50000, '[') + std::string(50000, ']') + "}]}";
    engine.log().take();
    EXPECT_FALSE(content.read(deep, "catalogue.json"));
    const auto lines = engine.log().take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "catalogue.json: the shop catalogue is not a JSON object (nested deeper than 64 at line 1, "
                             "column 97); the shop offers nothing");
    EXPECT_TRUE(content.skins().empty());
}

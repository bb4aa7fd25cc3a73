#include "ScreenScene.h"

using screentest::ScreenScene;

namespace {
struct Catalogue : ScreenScene {
    std::vector<std::string> orderedSkinIds() {
        std::vector<std::string> ids;
        for (const auto& s : DataManager::Instance()->GetOrderedSkinsDatas()) ids.push_back(s->ID);
        return ids;
    }
    std::vector<std::string> warnings() {
        std::vector<std::string> out;
        for (const auto& line : engine.log().take())
            if (line.level == ts::LogLevel::Warning) out.push_back(line.text);
        return out;
    }
};

struct OfferLevelsCase {
    const char* stored;
    std::vector<int> levels;
    std::vector<std::string> skipped;  // pieces reported
};

struct OfferLevels : Catalogue, ::testing::WithParamInterface<OfferLevelsCase> {};
}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Pieces, OfferLevels,
    ::testing::Values(OfferLevelsCase{"4,8,12,16,20", {0, 4, 8, 12, 16, 20}, {}},
                      OfferLevelsCase{"4,8", {0, 4, 8}, {}},
                      OfferLevelsCase{" 4 ,+8,-2", {0, 4, 8, -2}, {}},
                      OfferLevelsCase{"8,4,4", {0, 8, 4, 4}, {}},  // neither sorted nor deduplicated
                      OfferLevelsCase{"4,,8", {0, 4, 8}, {""}},
                      OfferLevelsCase{"4,8,", {0, 4, 8}, {""}},
                      OfferLevelsCase{"4,abc,12", {0, 4, 12}, {"abc"}},
                      OfferLevelsCase{"4x,1.5,16", {0, 16}, {"4x", "1.5"}},
                      OfferLevelsCase{"99999999999,3", {0, 3}, {"99999999999"}},
                      OfferLevelsCase{"", {0}, {""}}));

TEST_P(OfferLevels, EachWholeNumberIsKeptAndEachBadPieceSkippedWithOneLineNamingKeyAndPiece) {
    const OfferLevelsCase c = GetParam();
    engine.prefs().setString("SkinOfferLevels", c.stored);
    load();
    EXPECT_EQ(DataManager::Instance()->SkinOfferLevels, c.levels);
    const std::vector<std::string> lines = warnings();
    ASSERT_EQ(lines.size(), c.skipped.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NE(lines[i].find("\"SkinOfferLevels\""), std::string::npos) << lines[i];
        EXPECT_NE(lines[i].find("\"" + c.skipped[i] + "\""), std::string::npos) << lines[i];
    }
}

TEST_F(Catalogue, DefaultsOfferTheSixSkinsAtZeroToTwentyAndTheCurrencyLooksAtZeroToThree) {
    load();
    EXPECT_EQ(DataManager::Instance()->SkinOfferLevels, (std::vector<int>{0, 4, 8, 12, 16, 20}));
    EXPECT_EQ(DataManager::Instance()->CurrencyOfferLevels, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(orderedSkinIds(), (std::vector<std::string>{"ch_banker", "ch_vampire", "ch_lady", "ch_rapper",
                                                          "ch_footballer", "ch_santa"}));
}

TEST_F(Catalogue, OrderKeepsOnlyNamedSkinsAsNamedAndABlankAfterACommaMatchesNothing) {
    engine.prefs().setString("SkinsOrder", "ch_santa,ch_banker, ch_lady,ch_nobody,ch_santa");
    load();
    EXPECT_EQ(orderedSkinIds(), (std::vector<std::string>{"ch_santa", "ch_banker", "ch_santa"}));
    // The very catalogue records: a status set through the order is the entry's.
    auto ordered = DataManager::Instance()->GetOrderedSkinsDatas();
    ordered[0]->status = 2;
    EXPECT_EQ(DataManager::Instance()->SkinsDatas[5]->status, 2);
}

TEST_F(Catalogue, CurrencyOrderGemAbcListsGemFirst) {
    load();
    auto looks = DataManager::Instance()->GetOrderedCurrencyList();
    ASSERT_EQ(looks.size(), 2u);
    EXPECT_EQ(looks[0]->ID, "gem");
    EXPECT_EQ(looks[1]->ID, "abc");
}

TEST_F(Catalogue, LoadersFindTheModelsUnderTheirPathsAndNothingForAnUnknownId) {
    load();
    const auto& skin = *DataManager::Instance()->SkinsDatas[1];
    ASSERT_NE(skin.GetSkinPrefab(), nullptr);
    EXPECT_EQ(skin.GetSkinPrefab()->name(), "Shop/SkinPacks/ch_vampire");
    ASSERT_NE(skin.GetDummyGameObject(), nullptr);
    EXPECT_EQ(skin.GetDummyGameObject()->name(), "Shop/ShowRoom/ch_vampire_dummy");
    SkinsData unknown;
    unknown.ID = "ch_nobody";
    EXPECT_EQ(unknown.GetSkinPrefab(), nullptr);
}

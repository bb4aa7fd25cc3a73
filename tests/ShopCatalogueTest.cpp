/*
 * Checks how the catalogue turns preference text into offer levels, skin and currency orders, and
 * model lookups. Most tests store a preference, call load() so that the managers start with it,
 * and then read the result from DataManager. Bad lists are also checked through the warnings they
 * log. Two parameterised suites run tables of inputs, one for offer levels and one for the money
 * page.
 */
#include <climits>

#include "ScreenScene.h"
#include "platform/DebugLog.h"
#include "platform/PreferenceStore.h"
#include "services/DPManager.h"
#include "services/WholeNumbers.h"

using screentest::ScreenScene;

namespace {
struct Catalogue : ScreenScene {
    // Returns ids in list order with repeats kept, so one comparison checks selection, order and
    // duplicates.
    std::vector<std::string> orderedSkinIds() {
        std::vector<std::string> ids;
        for (const auto& s : DataManager::Instance()->GetOrderedSkinsDatas()) ids.push_back(s->ID);
        return ids;
    }
    std::vector<std::string> warnings() {
        std::vector<std::string> out;
        for (const auto& line : ts::Log().take())
            if (line.level == ts::LogLevel::Warning) out.push_back(line.text);
        return out;
    }
};

// One stored list and what it must produce. The levels include the leading 0 of the first skin,
// which the stored text does not contain: "4,8" gives {0, 4, 8}.
struct OfferLevelsCase {
    const char* stored;
    std::vector<int> levels;  // with a fault: none, the default list's are read
    const char* fault;        // the warning's words after the key, "" when there is none
};

struct OfferLevels : Catalogue, ::testing::WithParamInterface<OfferLevelsCase> {};

}  // namespace

// Pieces are counted from 1 and an empty one still counts: "4,8," has a faulty piece 3, and "" is
// one bad piece rather than an empty list. Blanks around a number and a plus sign are accepted, so
// " 4 ,+8" reads as 4 and 8. In the last case the valid 3 is dropped along with the number that
// does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Pieces, OfferLevels,
    ::testing::Values(OfferLevelsCase{"4,8,12,16,20", {0, 4, 8, 12, 16, 20}, ""}, OfferLevelsCase{"4,8", {0, 4, 8}, ""},
                      OfferLevelsCase{" 4 ,+8", {0, 4, 8}, ""},
                      OfferLevelsCase{"8,4,4", {0, 8, 4, 4}, ""},  // neither sorted nor deduplicated
                      // One bad piece would shift every later skin onto another's level.
                      OfferLevelsCase{"4,8x,12", {}, "piece 2 \"8x\" is not a whole number"},
                      OfferLevelsCase{"4,,8", {}, "piece 2 \"\" is not a whole number"},
                      OfferLevelsCase{"4,8,", {}, "piece 3 \"\" is not a whole number"},
                      OfferLevelsCase{"", {}, "piece 1 \"\" is not a whole number"},
                      OfferLevelsCase{"4,-2", {0, 4, -2}, ""},  // offered from the start
                      OfferLevelsCase{"0,8", {0, 0, 8}, ""},
                      OfferLevelsCase{
                          "99999999999,3", {}, "piece 1 \"99999999999\" is outside -2147483648 to 2147483647"}));

TEST_P(OfferLevels, AGoodListIsKeptAndABadPieceGivesTheWholeDefaultListWithOneLine) {
    const OfferLevelsCase c = GetParam();
    std::vector<int> levels = c.levels;
    if (*c.fault) {  // the levels of the design's default list, after the 0 of the first skin
        std::vector<int64_t> pieces;
        std::string error;
        // The expected levels are parsed from a freshly constructed DPManager, so this test
        // follows the default list when it changes instead of repeating it.
        ASSERT_TRUE(parseWholeNumbers(DPManager().SkinOfferLevels, INT_MIN, INT_MAX, pieces, error)) << error;
        // One element with value 0, not a zero-length list; the parsed defaults go after it.
        levels.assign(1, 0);
        levels.insert(levels.end(), pieces.begin(), pieces.end());
    }
    // Has to be stored before load(), because the offer levels are already worked out when load()
    // returns.
    ts::Prefs().setString("SkinOfferLevels", c.stored);
    load();
    EXPECT_EQ(DataManager::Instance()->SkinOfferLevels, levels);
    const std::vector<std::string> lines = warnings();
    if (*c.fault) {
        // Comparing the whole vector also proves there is exactly one warning. For "4,8x,12" it
        // reads: List "SkinOfferLevels": piece 2 "8x" is not a whole number; the default list is
        // used.
        EXPECT_EQ(lines, std::vector<std::string>{std::string("List \"SkinOfferLevels\": ") + c.fault +
                                                   "; the default list is used"});
    } else {
        EXPECT_TRUE(lines.empty());
    }
}

TEST_F(Catalogue, ABadCurrencyOfferListGivesItsDefaultList) {
    ts::Prefs().setString("CurrencyOfferLevels", "1,two");
    load();
    // The valid first piece is not kept on its own; that would have given {0, 1}.
    EXPECT_EQ(DataManager::Instance()->CurrencyOfferLevels, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(warnings().size(), 1u);
}

// Levels pair with skins by position, so ch_rapper, the fourth skin, is offered at 12.
TEST_F(Catalogue, DefaultsOfferTheSixSkinsAtZeroToTwentyAndTheCurrencyLooksAtZeroToThree) {
    load();
    EXPECT_EQ(DataManager::Instance()->SkinOfferLevels, (std::vector<int>{0, 4, 8, 12, 16, 20}));
    EXPECT_EQ(DataManager::Instance()->CurrencyOfferLevels, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(orderedSkinIds(), (std::vector<std::string>{"ch_banker", "ch_vampire", "ch_lady", "ch_rapper",
                                                          "ch_footballer", "ch_santa"}));
}

TEST_F(Catalogue, OrderKeepsOnlyNamedSkinsAsNamedAndABlankAfterACommaMatchesNothing) {
    ts::Prefs().setString("SkinsOrder", "ch_santa,ch_banker, ch_lady,ch_nobody,ch_santa");
    load();
    // Of the five names, " ch_lady" fails because of its leading blank and ch_nobody has no
    // record. ch_santa is named twice and so appears twice, which leaves three entries.
    EXPECT_EQ(orderedSkinIds(), (std::vector<std::string>{"ch_santa", "ch_banker", "ch_santa"}));
    // The very catalogue records: a status set through the order is the entry's.
    auto ordered = DataManager::Instance()->GetOrderedSkinsDatas();
    ordered[0]->status = 2;
    EXPECT_EQ(DataManager::Instance()->SkinsDatas[5]->status, 2);
}

// The catalogue itself holds abc before gem, so gem coming first shows that the order string
// decides. The standard look is not in this list; GetShopCurrencyList adds it.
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
    // This record never joins the catalogue: the lookup works from the ID alone and gives null
    // when no model has that path.
    SkinsData unknown;
    unknown.ID = "ch_nobody";
    EXPECT_EQ(unknown.GetSkinPrefab(), nullptr);
}

namespace {
struct MoneyPageCase {
    const char* standard;  // the catalogue's standard look
    const char* order;     // "CurrencyOrder"
    std::vector<std::string> page;
};
struct MoneyPageOrder : Catalogue, ::testing::WithParamInterface<MoneyPageCase> {};
}  // namespace

// The standard look goes first only if the order does not name it, so "abc,cash,gem" keeps cash in
// the middle. An empty or unknown standard look adds nothing, and an unknown name in the order is
// skipped.
INSTANTIATE_TEST_SUITE_P(
    Orders, MoneyPageOrder,
    ::testing::Values(MoneyPageCase{"cash", "gem,abc", {"cash", "gem", "abc"}},
                      MoneyPageCase{"cash", "abc,cash,gem", {"abc", "cash", "gem"}},  // the order places it
                      MoneyPageCase{"cash", "gem,nothing", {"cash", "gem"}},
                      MoneyPageCase{"", "gem,abc", {"gem", "abc"}},
                      MoneyPageCase{"missing", "gem,abc", {"gem", "abc"}}));

TEST_P(MoneyPageOrder, TheStandardLookLeadsTheOrdersLooksUnlessTheOrderPlacesIt) {
    const MoneyPageCase c = GetParam();
    ts::Prefs().setString("CurrencyOrder", c.order);
    load();
    // Changed after load(), so the page must be put together from the field's current value when
    // GetShopCurrencyList() is called.
    DataManager::Instance()->StandardCurrencyID = c.standard;
    std::vector<std::string> ids;
    for (const auto& look : DataManager::Instance()->GetShopCurrencyList()) ids.push_back(look->ID);
    EXPECT_EQ(ids, c.page);
}

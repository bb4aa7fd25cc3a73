/*
 * Plays the upgrade shop of the factory scene by setting preferences, loading the scene and
 * pressing the two upgrade buttons. The tests then check prices, levels, wallet, carried bills and
 * the look of each button. Preferences have to be written before load(), which turns them into
 * prices, levels and button states. They also outlast a load, so a later load in the same test
 * starts from what the earlier steps stored. Rules checked throughout are which button offers
 * coins, a video or the maximum, and that a refused press leaves coins and level untouched.
 */
#include <cmath>

#include "FactoryScene.h"

using metatest::FactoryScene;

namespace {

// Reads the scene in the two forms the tests compare: the carried bills as counts by kind, and
// each button as a short string. Both helpers look at the live scene, so call them after load()
// and again after each press.
struct Upgrades : FactoryScene {
    struct Stack {
        int cash = 0, gold = 0, gem = 0;
        bool operator==(const Stack&) const = default;
        // GoogleTest finds this by argument lookup and uses it in failure messages, which then
        // show three named counts instead of raw bytes.
        friend void PrintTo(const Stack& s, std::ostream* os) {
            *os << s.cash << " cash, " << s.gold << " gold, " << s.gem << " gem";
        }
    };
    static Stack carried() {
        Stack s;
        for (const auto& ref : game().moneys) {
            // The gem flag is tested before the gold one, so a bill with both set counts once, as
            // a gem; a bill with neither is cash.
            const HitCheck* bill = ref->getComponent<HitCheck>();
            (bill->gemCheck ? s.gem : bill->goldCheck ? s.gold : s.cash) += 1;
        }
        return s;
    }
    // "buy", "rewarded" or "max", with the button's interactable state.
    static std::string look(const std::string& side) {
        // Any side other than "stack" reads the income button, while the object names below are
        // built from the side as given. The words are joined without a gap, so two looks shown at
        // once give "buyrewarded on" and none gives " on"; either fails the comparison.
        const std::string button = side == "stack" ? "StackButton" : "IncomeButton";
        std::string out;
        if (shown(side + "BuyObj")) out += "buy";
        if (shown(side + "RwObj")) out += "rewarded";
        if (shown(side + "MaxLevelObj")) out += "max";
        return out + (interactable(button) ? " on" : " off");
    }
};

struct StackCase {
    int level;
    Upgrades::Stack stack;
    // Cash counts 1, gold 2 and gem 4: level 6 has 12 cash and 3 gold, so 12 + 3 * 2 = 18, and
    // level 15 has 15 gems, so 60.
    float handScore;  // income 1
};
struct StartingStack : Upgrades, ::testing::WithParamInterface<StackCase> {};

}  // namespace


TEST_F(Upgrades, FreshInstallPricesBothAtTwoHundredAndTheFirstStackBuyGivesThreeBills) {
    prefs().setInt("Coin", 200);
    load();
    EXPECT_EQ(text("stackPriceText"), "200");
    EXPECT_EQ(text("incomePriceText"), "200");
    EXPECT_EQ(text("stackLevelText"), "Level 0");
    EXPECT_EQ(text("incomeLevelText"), "Level 0");
    EXPECT_EQ(look("stack"), "buy on");
    EXPECT_EQ(carried(), Stack{});
    // Throws away the events recorded while loading, so the check at the end sees only the
    // purchase.
    events();

    // The 200 coins pay exactly the first price, so a balance equal to the price is enough. The
    // wallet and the stored "Coin" must both reach 0.
    upgrades().StackButton();
    EXPECT_EQ(wallet().Currentcoin, 0);
    EXPECT_EQ(prefs().getInt("Coin", -1), 0);
    EXPECT_EQ(text("stackPriceText"), "550");
    EXPECT_EQ(text("stackLevelText"), "Level 1");
    EXPECT_EQ(look("stack"), "rewarded on");  // bought once and nothing affordable: the video
    EXPECT_EQ(carried(), (Stack{3, 0, 0}));
    EXPECT_EQ(events(), std::vector<std::string>{"StackButtonBought"});
}

// Each level gives 3 units and the stack holds 15 bills. Beyond 15 units no bill is added; each
// unit raises one bill a tier instead. Level 6 is 18 units, so 3 bills turn gold and 12 stay cash.
// Level 10 is 30 units, all gold, and level 15 is 45, all gem.
TEST_P(StartingStack, StackUnitsFillWithCashThenTurnGoldThenGem) {
    const StackCase& c = GetParam();
    prefs().setFloat("IncStackLevel", static_cast<float>(c.level));
    load();
    EXPECT_EQ(carried(), c.stack);
    EXPECT_FLOAT_EQ(game().handScore, c.handScore);
}

INSTANTIATE_TEST_SUITE_P(DefaultTiers, StartingStack,
                         ::testing::Values(StackCase{1, {3, 0, 0}, 3}, StackCase{5, {15, 0, 0}, 15},
                                           StackCase{6, {12, 3, 0}, 18}, StackCase{10, {0, 15, 0}, 30},
                                           StackCase{15, {0, 0, 15}, 60}),
                         [](const ::testing::TestParamInfo<StackCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in this
                             // suffix, and it must be unique, which the differing levels ensure.
                             return "Level" + std::to_string(info.param.level);
                         });

// Ten bills over three tiers take 30 units. At 4 units a level, 7 levels use 28 and an eighth
// would need 32, so the maximum is 7. Of the 28 units, 10 make cash, 10 turn it gold and the last
// 8 turn gold into gem, leaving 2 gold.
TEST_F(Upgrades, TenBillTiersOfFourUnitsTopOutAtLevelSevenWithEightGems) {
    prefs().setInt("StackFrontStackLimit", 10);
    prefs().setInt("StackAmount", 4);
    prefs().setFloat("IncStackLevel", 7);
    prefs().setInt("Coin", 100000);
    load();
    EXPECT_EQ(upgrades().stackMaxLevel, 7);
    EXPECT_EQ(carried(), (Stack{0, 2, 8}));
    EXPECT_EQ(look("stack"), "max off");
}

TEST_F(Upgrades, TheLastStackLevelCostsTheLastPriceAndEndsAtTheMaximumLook) {
    // Prices are looked up by the current level counting from 0, so level 14 reads the fifteenth
    // price, and buying it reaches the maximum of 15.
    prefs().setFloat("IncStackLevel", 14);
    prefs().setInt("Coin", 20000);
    load();
    EXPECT_EQ(text("stackPriceText"), "10250");
    upgrades().StackButton();
    EXPECT_EQ(wallet().Currentcoin, 20000 - 10250);
    EXPECT_EQ(look("stack"), "max off");
    upgrades().StackButton();  // nothing beyond the maximum
    EXPECT_EQ(wallet().Currentcoin, 20000 - 10250);
    EXPECT_EQ(carried(), (Stack{0, 0, 15}));
}

TEST_F(Upgrades, AShortRemoteListKeepsTheLastPrice) {
    prefs().setString("IncIncomePriceList", "300,400");
    // Level 5 lies past the end of a two-price list, so the last one, 400, applies. The stack has
    // its own list and still shows its built-in 200.
    prefs().setFloat("IncIncomeLevel", 5);
    load();
    EXPECT_EQ(text("incomePriceText"), "400");
    EXPECT_EQ(text("stackPriceText"), "200");
}

TEST_F(Upgrades, DamagedPriceListsFallBackToTheBuiltInPricesWithOneMessage) {
    // A price of 0 would be a free upgrade; one beyond the largest balance can never be paid.
    for (const char* list : {"", "200,abc", "200,,550", "200,", "1.5,2", "-5,100", "99999999999", "200,0,550",
                             "200,2147483648"}) {
        SCOPED_TRACE(list);
        prefs().setString("IncStackPriceList", list);
        // Level 1 reads the second price, which shows that the whole list is replaced: keeping
        // only the good start of "200,abc" would show 200, not 550.
        prefs().setFloat("IncStackLevel", 1);
        load();
        EXPECT_EQ(text("stackPriceText"), "550");
        // The count is checked after every load in the loop and must be 1 each time, so a message
        // from an earlier list must not add to it.
        EXPECT_EQ(warningsMentioning("\"IncStackPriceList\""), 1);
    }
    prefs().setString("IncStackPriceList", " 300, 450 ");  // spaces around the numbers are fine
    load();
    EXPECT_EQ(text("stackPriceText"), "450");
    EXPECT_EQ(warningsMentioning("PriceList"), 0);
}

TEST_F(Upgrades, IncomeClaimsRaiseTheBillValueByTheUpgradeStep) {
    prefs().setInt("Coin", 1000);
    load();
    // Income starts at 1 and each level adds 0.4. The coin purchase costs 200 of the 1000 and the
    // video claim then raises the level again for free.
    upgrades().IncomeButton();
    EXPECT_FLOAT_EQ(prefs().getFloat("IncomeValue", 0), 1.4f);
    upgrades().IncomeRewardedClaim();
    EXPECT_FLOAT_EQ(prefs().getFloat("IncomeValue", 0), 1.8f);
    EXPECT_EQ(text("incomeLevelText"), "Level 2");
    EXPECT_EQ(text("incomePriceText"), "1000");
    EXPECT_EQ(wallet().Currentcoin, 800);  // the video's level costs nothing
}

TEST_F(Upgrades, PressingWithoutEnoughCoinsDisablesBothButtons) {
    prefs().setInt("Coin", 50);
    // Under this variant 50 coins still leave the button enabled, as a video offer, so the press
    // below really reaches the handler.
    prefs().setInt("IncrementalRewardedAB", 1);
    load();
    ASSERT_EQ(look("stack"), "rewarded on");
    upgrades().StackButton();
    EXPECT_FALSE(interactable("StackButton"));
    EXPECT_FALSE(interactable("IncomeButton"));
    EXPECT_EQ(wallet().Currentcoin, 50);
    EXPECT_FLOAT_EQ(prefs().getFloat("IncStackLevel", 0), 0.0f);
}

TEST_F(Upgrades, VariantZeroOffersTheVideoOnceAfterACoinPurchase) {
    prefs().setInt("Coin", 250);
    load();
    EXPECT_EQ(look("stack"), "buy on");
    upgrades().StackButton();  // 50 left: neither 550 nor 200 is affordable
    EXPECT_EQ(look("stack"), "rewarded on");
    EXPECT_EQ(look("income"), "rewarded on");
    // The offer lasts for one refresh only: the next one returns both buttons to the disabled coin
    // look, though the balance is still 50.
    upgrades().UpdateIncrementals();
    EXPECT_EQ(look("stack"), "buy off");
    EXPECT_EQ(look("income"), "buy off");

    load();  // a new level offers it again after a purchase, not before
    EXPECT_EQ(look("stack"), "buy off");
}

TEST_F(Upgrades, VariantOneOffersTheVideoForEveryUnaffordableUpgrade) {
    prefs().setInt("IncrementalRewardedAB", 1);
    prefs().setInt("Coin", 300);
    prefs().setFloat("IncIncomeLevel", 1);
    load();
    EXPECT_EQ(look("stack"), "buy on");
    EXPECT_EQ(look("income"), "rewarded on");  // 550 > 300
    upgrades().UpdateIncrementals();
    EXPECT_EQ(look("income"), "rewarded on");  // every refresh, not once

    // The error puts the stack on the video as well, although its price of 200 is within the 300
    // coins held.
    upgrades().OnRewardedError();  // a skipped video keeps both on the video
    EXPECT_EQ(look("stack"), "rewarded on");
    EXPECT_EQ(look("income"), "rewarded on");
}

TEST_F(Upgrades, VariantTwoOffersTheVideoOnlyForTheUpgradeLastBought) {
    prefs().setInt("IncrementalRewardedAB", 2);
    prefs().setInt("Coin", 50);
    load();
    EXPECT_EQ(look("stack"), "buy off");  // nothing bought yet
    EXPECT_EQ(look("income"), "buy off");

    prefs().setInt("Coin", 250);
    load();
    // Leaves 50 coins, too few for either upgrade, so only the record of the last purchase tells
    // the two buttons apart.
    upgrades().IncomeButton();
    EXPECT_EQ(look("income"), "rewarded on");
    EXPECT_EQ(look("stack"), "buy off");

    upgrades().OnRewardedError();
    EXPECT_EQ(look("income"), "buy off");
}

TEST_F(Upgrades, VariantZeroVideoErrorLeavesBothOnTheDisabledCoinLook) {
    prefs().setInt("Coin", 250);
    load();
    upgrades().StackButton();
    ASSERT_EQ(look("stack"), "rewarded on");
    upgrades().OnRewardedError();
    EXPECT_EQ(look("stack"), "buy off");
    EXPECT_EQ(look("income"), "buy off");
}

TEST_F(Upgrades, AnIncomeMaximumOfZeroRefusesCoinsAndNeverShowsTheMaximumOrTheVideo) {
    // Set before load(), with 500 coins against a price of 200, so the refusal below comes from
    // the maximum and not from the balance.
    incomeMaxLevel = 0;
    prefs().setInt("IncrementalRewardedAB", 1);
    prefs().setInt("Coin", 500);
    load();
    EXPECT_EQ(look("income"), "buy on");
    upgrades().IncomeButton();
    EXPECT_EQ(wallet().Currentcoin, 500);
    EXPECT_FLOAT_EQ(prefs().getFloat("IncIncomeLevel", 0), 0.0f);

    prefs().setInt("Coin", 0);
    load();
    EXPECT_EQ(look("income"), "buy off");
}

TEST_F(Upgrades, ButtonsStayAsTheyWereAfterTheFirstTap) {
    prefs().setInt("Coin", 0);
    load();
    ASSERT_EQ(look("stack"), "buy off");
    // Once the run is in Play, a refresh leaves the buttons alone: 5000 coins would cover the
    // price of 200, yet the look stays off.
    game().state = EX_GameManager::STATE::Play;
    wallet().AddCoin(5000);
    upgrades().UpdateIncrementals();
    EXPECT_EQ(look("stack"), "buy off");
}

// Variant 1, stack at its maximum: a skipped income video brings back the video looks, but
// the maxed stack keeps its maximum look, and a stack video result arriving anyway (a
// stale button, a late result) grants no level beyond the maximum.
TEST_F(Upgrades, AMaxedUpgradeCannotBeBoughtByVideo) {
    prefs().setInt("IncrementalRewardedAB", 1);
    prefs().setFloat("IncStackLevel", 15);
    prefs().setInt("Coin", 50);
    load();
    ASSERT_EQ(look("stack"), "max off");
    ASSERT_EQ(look("income"), "rewarded on");
    upgrades().IncomeButton();
    upgrades().OnRewardedError();
    EXPECT_EQ(look("stack"), "max off");
    EXPECT_EQ(look("income"), "rewarded on");

    // Tries both ways of gaining a level at the maximum, the press and the video's claim. Together
    // they may log one warning and must leave the level at 15.
    upgrades().StackButton();
    upgrades().StackRewardedClaim();
    EXPECT_FLOAT_EQ(prefs().getFloat("IncStackLevel", 0), 15.0f);
    EXPECT_EQ(carried(), (Stack{0, 0, 15}));
    EXPECT_EQ(look("stack"), "max off");
    EXPECT_EQ(warningsMentioning("\"IncStackLevel\" is at its maximum"), 1);
}

// Prices are whole coins compared and paid exactly; as floats, 2147483000 and 2147482999
// are the same number, so one coin short bought it and left the wallet at -8.
TEST_F(Upgrades, PricesAreComparedAndPaidToTheCoin) {
    struct Case {
        int coins;
        bool buys;
    };
    for (const Case c : {Case{2147483000, true}, Case{2147482999, false}}) {
        SCOPED_TRACE(c.coins);
        // The second price is the largest 32-bit signed integer and is still accepted; one more
        // makes the list damaged, as tested above.
        prefs().setString("IncStackPriceList", "2147483000,2147483647");
        // Preferences carry over between the cases, and the first one buys a level, so level and
        // coins are set again for each.
        prefs().setFloat("IncStackLevel", 0);
        prefs().setInt("Coin", c.coins);
        load();
        EXPECT_EQ(text("stackPriceText"), "2147483000");
        EXPECT_EQ(look("stack"), c.buys ? "buy on" : "buy off");
        upgrades().StackButton();
        EXPECT_EQ(prefs().getInt("Coin", -1), c.buys ? 0 : c.coins);
        EXPECT_FLOAT_EQ(prefs().getFloat("IncStackLevel", -1), c.buys ? 1.0f : 0.0f);
        EXPECT_EQ(text("stackPriceText"), c.buys ? "2147483647" : "2147483000");
    }
}

// A stored level is a whole number in range, whatever the file says: -1e30 + 1 is -1e30, so
// read as it stands it would take a price at every tap and never give a level.
TEST_F(Upgrades, AStoredLevelThatIsNoWholeNumberInRangeReadsAsTheNearestAndIsNamed) {
    // The label and payment after one tap reveal the level that was read. NaN and the negatives
    // read as 0, so the tap pays 200 and gives level 1. 2.5 reads as 2, whose price is 1000, and
    // gives level 3. 1e30 reads as 16777216, where adding 1 no longer changes a float, and nothing
    // is paid.
    const struct {
        float stored;
        const char* label;  // after one tap with coins to spare
        int paid;
    } cases[] = {
        {-1e30f, "Level 1", 200}, {std::nanf(""), "Level 1", 200}, {-3.0f, "Level 1", 200},
        {2.5f, "Level 3", 1000},  {1e30f, "Level 16777216", 0},  // past the float's whole numbers: nothing more for
                                                                 // sale
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        prefs().setFloat("IncIncomeLevel", c.stored);
        prefs().setInt("Coin", 5000);
        load();
        EXPECT_EQ(warningsMentioning("\"IncIncomeLevel\" is "), 1);
        upgrades().IncomeButton();
        EXPECT_EQ(wallet().Currentcoin, 5000 - c.paid);
        EXPECT_EQ(text("incomeLevelText"), c.label);
    }
}

/*
 * Checks that the coin balance is stored at once while the labels count towards it over time, and
 * that it stays between zero and the largest 32-bit integer. A test usually writes the "Coin"
 * preference, calls `load()`, changes the wallet and lets time run before it reads labels. The
 * preference has to be set before `load()`, which is when the wallet picks it up. The second half
 * runs a table of extreme changes through one test body and also checks what was logged.
 */
#include "ScreenScene.h"
#include "platform/DebugLog.h"
#include "platform/PreferenceStore.h"

using screentest::ScreenScene;

namespace {
struct Wallet : ScreenScene {
    // Frames until a coin label first shows something other than `text`, in seconds.
    float secondsUntilLabelLeaves(const std::string& text, float limit) {
        // The label is read before each frame, so a label that already differs gives 0. If it
        // never changes, the result is `limit`, which a caller's upper bound then rejects.
        for (float t = 0; t < limit; t += kFrame) {
            if (coinLabel() != text) return t;
            frame();
        }
        return limit;
    }
};
}  // namespace

TEST_F(Wallet, FreshInstallShowsZeroOnEveryLabel) {
    load();
    EXPECT_EQ(wallet().Currentcoin, 0);
    EXPECT_EQ(coinLabel(0), "0");
    EXPECT_EQ(coinLabel(1), "0");
}

TEST_F(Wallet, AddCoinStoresAtOnceAndLabelsCountFromOneKToOnePointThreeKAfterTheDelay) {
    ts::Prefs().setInt("Coin", 1000);
    load();
    ASSERT_EQ(coinLabel(), "1K");
    wallet().AddCoin(250);
    EXPECT_EQ(ts::Prefs().getInt("Coin", 0), 1250);
    EXPECT_EQ(wallet().Currentcoin, 1250);

    run(0.38f);
    EXPECT_EQ(coinLabel(), "1K");  // the count waits 0.4 s
    // This brings the total to 0.88 s, about 0.48 s after the wait ended, so the shared value is
    // still on its way between 1000 and 1250.
    run(0.5f);
    const int mid = wallet().currentcointext;
    EXPECT_GT(mid, 1000);
    EXPECT_LT(mid, 1250);
    EXPECT_EQ(coinLabel(0), coinLabel(1));  // one shared value drives both
    run(0.5f);
    EXPECT_EQ(coinLabel(0), "1.3K");
    EXPECT_EQ(coinLabel(1), "1.3K");
    run(1.0f);
    EXPECT_EQ(coinLabel(), "1.3K");
}

TEST_F(Wallet, RemoveCoinCountsDownAtOnceAndRestsAtTheNewBalance) {
    ts::Prefs().setInt("Coin", 1000);
    load();
    wallet().RemoveCoin(200);
    EXPECT_EQ(ts::Prefs().getInt("Coin", 0), 800);
    // Removing coins has no waiting time, unlike adding, so the label has to leave "1K" within a
    // tenth of a second.
    EXPECT_LT(secondsUntilLabelLeaves("1K", 1.0f), 0.1f);
    run(0.5f);
    EXPECT_LT(wallet().currentcointext, 1000);
    EXPECT_GT(wallet().currentcointext, 800);
    run(0.5f);
    EXPECT_EQ(coinLabel(), "800");
}

TEST_F(Wallet, QuickSuccessiveChangesEndAtTheFinalBalance) {
    ts::Prefs().setInt("Coin", 500);
    load();
    wallet().AddCoin(300);
    // The first count has passed its 0.4 s wait and is still running when two more changes arrive.
    // The result must follow the balance, 500 + 300 - 100 + 40 = 740, and not whichever count ends
    // last.
    run(0.6f);
    wallet().RemoveCoin(100);
    wallet().AddCoin(40);
    run(2.0f);
    EXPECT_EQ(wallet().Currentcoin, 740);
    EXPECT_EQ(ts::Prefs().getInt("Coin", 0), 740);
    EXPECT_EQ(coinLabel(0), "740");
    EXPECT_EQ(coinLabel(1), "740");
}

TEST_F(Wallet, PendingCoinsShowWithTheBalanceAndTransferOnce) {
    ts::Prefs().setInt("Coin", 100);
    load();
    // Pending coins are held apart from the balance: the label shows 100 + 50 while the stored
    // value stays 100.
    wallet().AddPreCoin(50);
    wallet().UpdateCoinTextsInstant();
    EXPECT_EQ(coinLabel(), "150");
    EXPECT_EQ(ts::Prefs().getInt("Coin", 0), 100);  // pending coins are not saved
    wallet().TransferPreCoindToCurrency();
    EXPECT_EQ(wallet().preCurrentCoin, 0);
    EXPECT_EQ(ts::Prefs().getInt("Coin", 0), 150);
    run(1.5f);
    // After the transfer the label must still read 150. Counting the pending coins both as pending
    // and as balance would show 200.
    EXPECT_EQ(coinLabel(), "150");
}

namespace {
// What the log said since the last call, as "level: text" lines.
std::vector<std::string> logged() {
    std::vector<std::string> lines;
    // `take()` hands over the lines gathered so far and empties the log, so a second call sees
    // only what came later.
    for (const ts::LogLine& l : ts::Log().take())
        lines.push_back(std::string(ts::logLevelName(l.level)) + ": " + l.text);
    return lines;
}

struct BalanceCase {
    const char* name;
    int start;
    // A plain function pointer, so the lambdas in the table cannot capture anything and work only
    // through the wallet they are given.
    void (*change)(CurrencyManager&);
    int balance;        // after the change, stored and shown
    const char* label;  // at rest
    const char* said;   // part of the one log line, or "" for none
};
struct BalanceLimits : Wallet, ::testing::WithParamInterface<BalanceCase> {};
}  // namespace

// The balance never wraps and never goes below 0, whatever a caller asks.
INSTANTIATE_TEST_SUITE_P(
    Wallet, BalanceLimits,
    ::testing::Values(
        BalanceCase{"AddPastTheLargestIntStopsThere", 2147483000, [](CurrencyManager& w) { w.AddCoin(1000); },
                    2147483647, "2.1B", "the balance is full at 2147483647 coins; 353 more"},
        BalanceCase{"AnAmountBeyondInt32StopsThereToo", 5, [](CurrencyManager& w) { w.AddCoin(int64_t{3} << 40); },
                    2147483647, "2.1B", "is full"},
        BalanceCase{"TheFullBalanceSaysSoOnce", 2147483000,
                    [](CurrencyManager& w) {
                        w.AddCoin(1000);
                        // The balance is already full after the first add, so this one changes
                        // nothing and must not log a second line.
                        w.AddCoin(1000);
                    },
                    2147483647, "2.1B", "is full"},
        BalanceCase{"RemovingMoreThanTheBalanceTakesNothing", 1000, [](CurrencyManager& w) { EXPECT_FALSE(w.RemoveCoin(2500)); },
                    1000, "1K", "RemoveCoin(2500) refused: the balance is 1000"},
        BalanceCase{"RemovingTheWholeBalanceLeavesZero", 1000, [](CurrencyManager& w) { EXPECT_TRUE(w.RemoveCoin(1000)); },
                    0, "0", ""},
        BalanceCase{"ANegativeAddTakesNothing", 1000, [](CurrencyManager& w) { w.AddCoin(-300); }, 1000, "1K",
                    "AddCoin(-300) refused"},
        BalanceCase{"ANegativeRemoveMintsNothing", 1000, [](CurrencyManager& w) { EXPECT_FALSE(w.RemoveCoin(-300)); },
                    1000, "1K", "RemoveCoin(-300) refused"},
        BalanceCase{"PendingCoinsStopAtTheLargestIntAsWell", 0,
                    [](CurrencyManager& w) {
                        // Two of these make 4,000,000,000, more than a 32-bit int can hold, so the
                        // pending amount has to stop at 2147483647 before the transfer.
                        w.AddPreCoin(2000000000);
                        w.AddPreCoin(2000000000);
                        w.TransferPreCoindToCurrency();
                    },
                    2147483647, "2.1B", ""},
        BalanceCase{"AStoredDebtCountsAsEmpty", -1500, [](CurrencyManager&) {}, 0, "0", "\"Coin\" is -1500; stored as 0"}),
    [](const ::testing::TestParamInfo<BalanceCase>& info) { return std::string(info.param.name); });

TEST_P(BalanceLimits, BalanceStaysBetweenZeroAndTheLargestInt) {
    const BalanceCase& c = GetParam();
    ts::Prefs().setInt("Coin", c.start);
    load();
    c.change(wallet());
    // Two seconds cover the 0.4 s wait and the count, so the label is at rest when it is compared.
    run(2.0f);
    EXPECT_EQ(wallet().Currentcoin, c.balance);
    // The fallback of -1 matches no expected balance, so a missing key cannot pass for a stored 0.
    EXPECT_EQ(ts::Prefs().getInt("Coin", -1), c.balance);
    EXPECT_EQ(coinLabel(0), c.label);
    std::vector<std::string> said;
    // The log is read only here, so it also holds what `load()` reported. The case with a stored
    // debt depends on that, because its change does nothing. Lines about other subjects are
    // ignored.
    for (const std::string& line : logged())
        if (line.find("CurrencyManager") != std::string::npos || line.find("Coin") != std::string::npos) said.push_back(line);
    if (*c.said == '\0') {
        EXPECT_TRUE(said.empty()) << said.front();
    } else {
        // This has to stop the test when it fails, because the next line reads the first element.
        // It also enforces that a refused or capped change is reported exactly once.
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(said[0].find(c.said), std::string::npos) << said[0];
    }
}

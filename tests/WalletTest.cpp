#include "ScreenScene.h"

using screentest::ScreenScene;

namespace {
struct Wallet : ScreenScene {
    // Frames until a coin label first shows something other than `text`, in seconds.
    float secondsUntilLabelLeaves(const std::string& text, float limit) {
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
    engine.prefs().setInt("Coin", 1000);
    load();
    ASSERT_EQ(coinLabel(), "1K");
    wallet().AddCoin(250);
    EXPECT_EQ(engine.prefs().getInt("Coin", 0), 1250);
    EXPECT_EQ(wallet().Currentcoin, 1250);

    run(0.38f);
    EXPECT_EQ(coinLabel(), "1K");  // the count waits 0.4 s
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
    engine.prefs().setInt("Coin", 1000);
    load();
    wallet().RemoveCoin(200);
    EXPECT_EQ(engine.prefs().getInt("Coin", 0), 800);
    EXPECT_LT(secondsUntilLabelLeaves("1K", 1.0f), 0.1f);
    run(0.5f);
    EXPECT_LT(wallet().currentcointext, 1000);
    EXPECT_GT(wallet().currentcointext, 800);
    run(0.5f);
    EXPECT_EQ(coinLabel(), "800");
}

TEST_F(Wallet, QuickSuccessiveChangesEndAtTheFinalBalance) {
    engine.prefs().setInt("Coin", 500);
    load();
    wallet().AddCoin(300);
    run(0.6f);
    wallet().RemoveCoin(100);
    wallet().AddCoin(40);
    run(2.0f);
    EXPECT_EQ(wallet().Currentcoin, 740);
    EXPECT_EQ(engine.prefs().getInt("Coin", 0), 740);
    EXPECT_EQ(coinLabel(0), "740");
    EXPECT_EQ(coinLabel(1), "740");
}

TEST_F(Wallet, PendingCoinsShowWithTheBalanceAndTransferOnce) {
    engine.prefs().setInt("Coin", 100);
    load();
    wallet().AddPreCoin(50);
    wallet().UpdateCoinTextsInstant();
    EXPECT_EQ(coinLabel(), "150");
    EXPECT_EQ(engine.prefs().getInt("Coin", 0), 100);  // pending coins are not saved
    wallet().TransferPreCoindToCurrency();
    EXPECT_EQ(wallet().preCurrentCoin, 0);
    EXPECT_EQ(engine.prefs().getInt("Coin", 0), 150);
    run(1.5f);
    EXPECT_EQ(coinLabel(), "150");
}

TEST_F(Wallet, OverdrawnBalanceShowsAPlainNegativeNumber) {
    engine.prefs().setInt("Coin", 1000);
    load();
    wallet().RemoveCoin(2500);
    run(1.0f);
    EXPECT_EQ(coinLabel(), "-1500");
    EXPECT_EQ(engine.prefs().getInt("Coin", 0), -1500);
}

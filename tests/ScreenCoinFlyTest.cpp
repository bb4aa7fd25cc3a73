/*
 * Plays the coin effect frame by frame and checks when its clones leave, shrink and vanish, and
 * which haptic pulses they give. A run begins by activating the effect's object and ends when that
 * object switches itself off, so the settings must be in place before activation. The play()
 * helper records this as a timeline that most tests compare with expected times. Times are allowed
 * a frame or two of slack, since events are seen at frame ends.
 */
#include "ScreenScene.h"
#include "platform/services/Services.h"

using screentest::ScreenScene;

namespace {
struct CoinFly : ScreenScene {
    CoinParticleController& effect() { return *object("CoinParticle").getComponent<CoinParticleController>(); }

    // Switches the effect on and follows it frame by frame until it switches itself off.
    struct Timeline {
        // Stays at -1 for a clone that never shrank while it was watched.
        std::vector<float> launched;   // per clone: when it started shrinking (sent off)
        std::vector<glm::vec3> scaleAtEnd;
        float cleanedUp = -1;          // when the object switched itself off
        int pulses = 0;
        int pulsesAfterCleanUp = 0;
    };
    Timeline play(int amount, bool slow) {
        effect().spawnAmount = amount;
        effect().slowMode = slow;
        // Drains earlier pulses, so those counted below belong to this run.
        haptics(ts::HapticKind::Medium);
        object("CoinParticle").setActive(true);
        Timeline t;
        // Copied because the effect empties its own list on clean-up; the references turn false as
        // the clones are destroyed.
        const std::vector<ts::Ref<ts::GameObject>> clones = effect().coins;
        t.launched.assign(clones.size(), -1.0f);
        t.scaleAtEnd.assign(clones.size(), glm::vec3(0));
        for (float now = kFrame; now < 5.0f; now += kFrame) {
            frame();
            t.pulses += haptics(ts::HapticKind::Medium);
            for (size_t i = 0; i < clones.size(); ++i)
                if (ts::GameObject* c = clones[i].get()) {
                    // A clone rests at scale 1, so the first frame below that marks its departure.
                    if (t.launched[i] < 0 && c->transform().localScale().x < 1.0f) t.launched[i] = now;
                    t.scaleAtEnd[i] = c->transform().localScale();
                }
            if (!shown("CoinParticle")) {
                t.cleanedUp = now;
                break;
            }
        }
        // Runs on for a second to catch pulses from clones that should already be gone.
        run(1.0f);
        t.pulsesAfterCleanUp = haptics(ts::HapticKind::Medium);
        return t;
    }
    size_t coinObjects() { return object("coinOriginal").transform().parent()->childCount(); }
};
constexpr float kOneFrame = 1.0f / 60.0f + 1e-4f;
}  // namespace

TEST_F(CoinFly, WithoutSlowModeAllClonesLeaveTogetherAfterPointEightSecondsAndShrinkByOnePointThree) {
    load();
    const size_t before = coinObjects();
    Timeline t = play(5, false);
    ASSERT_EQ(t.launched.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(t.launched[i], 0.8f + kFrame, kOneFrame) << i;
        // 1 / 1.3 is about 0.769, the last scale seen before the clone was destroyed.
        EXPECT_NEAR(t.scaleAtEnd[i].x, 1.0f / 1.3f, 1e-4f) << i;
    }
    EXPECT_NEAR(t.cleanedUp, 1.4f + kFrame, 2 * kOneFrame);
    EXPECT_LE(t.pulses, 5);
    EXPECT_EQ(t.pulsesAfterCleanUp, 0);  // clones still under way were destroyed, silent
    EXPECT_TRUE(effect().coins.empty());
    // The template's parent has as many children as before, so no clone is left behind.
    EXPECT_EQ(coinObjects(), before);
    EXPECT_EQ(object("coinOriginal").transform().localPosition(), glm::vec3(0.0f));
}

TEST_F(CoinFly, SlowModeSendsTheFirstCloneAtPointEightFiveAndEachNextOnePointZeroFiveLater) {
    load();
    Timeline t = play(4, true);
    ASSERT_EQ(t.launched.size(), 4u);
    EXPECT_NEAR(t.launched[0], 0.85f + kFrame, 2 * kOneFrame);
    // Four clones leave at 0.85, 0.90, 0.95 and 1.00 s, and clean-up follows 0.6 s after the last,
    // near 1.6 s.
    for (size_t i = 1; i < 4; ++i) EXPECT_NEAR(t.launched[i] - t.launched[i - 1], 0.05f, kOneFrame) << i;
    EXPECT_NEAR(t.cleanedUp - t.launched[3], 0.6f, 2 * kOneFrame);
}

TEST_F(CoinFly, WithNoClonesOnlyTheTemplateFliesAndNoPulseComes) {
    load();
    Timeline t = play(0, false);
    EXPECT_GT(t.cleanedUp, 1.3f);
    EXPECT_EQ(t.pulses, 0);
    EXPECT_EQ(object("coinOriginal").transform().localPosition(), glm::vec3(0.0f));
}

TEST_F(CoinFly, TheBurstSpreadsCoinsWithinItsBoxAndASecondRunStartsAfresh) {
    load();
    effect().spawnAmount = 8;
    object("CoinParticle").setActive(true);
    // The clones are still spread out here, as the first leave at 0.8 s.
    run(0.55f);
    for (const auto& c : effect().coins) {
        const glm::vec3 p = c->transform().localPosition();
        EXPECT_GE(p.x, -156.0f);
        EXPECT_LE(p.x, 156.0f);
        EXPECT_GE(p.y, -132.0f);
        EXPECT_LE(p.y, 169.0f);
        // Positions are whole numbers.
        EXPECT_EQ(p.x, std::round(p.x));
    }
    run(1.5f);
    ASSERT_FALSE(shown("CoinParticle"));
    // The second run asks for 3 clones after one with 8, so leftovers would show in the count.
    Timeline again = play(3, false);
    EXPECT_EQ(again.launched.size(), 3u);
    EXPECT_GT(again.cleanedUp, 0.0f);
}

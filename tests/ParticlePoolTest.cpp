/*
 * Checks the particle pool's fixed capacity, ageing and late starts by stepping time by hand, then
 * the drawing of texture patterns by name. The registered patterns are state shared between tests:
 * each registration replaces the one before it, so the last test has to put the game's own back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "platform/GameObject.h"
#include "platform/render/ParticlePool.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TexturePatterns.h"
#include "world/GameSprites.h"

using namespace ts;

TEST(ParticlePool, BurstsLiveTheirLifetimeAndNeverOutgrowThePool) {
    TestEngine engine;
    auto& ps = GameObject::create("fx").addComponent<ParticleSystem>();
    ps.lifetime = 0.5f;
    ParticlePool pool(64);
    pool.burst({0, 1, 0}, ps, 40);
    // 40 + 40 asks for 80 places in a pool of 64, so 16 particles of this second burst find no
    // room.
    pool.burst({0, 1, 0}, ps, 40);
    EXPECT_EQ(pool.size(), 64u);  // the rest are dropped
    EXPECT_EQ(pool.capacity(), 64u);
    pool.update(0.1f);
    // One 0.1 s step may take at most 7.0 x 0.1 = 0.7 off the upward speed, so no particle may
    // fall faster than that yet.
    for (size_t i = 0; i < pool.size(); ++i) EXPECT_GT(pool[i].velocity.y + 7.0f * 0.1f, -1e-3f);
    // With the 0.1 s already passed this makes 1.1 s, well beyond the longest life of 1.3 x 0.5 =
    // 0.65 s.
    for (int i = 0; i < 60; ++i) pool.update(1.0f / 60);
    EXPECT_EQ(pool.size(), 0u);  // lifetimes are at most 1.3 x 0.5 s
}

// A burst drawn late starts where its lifetime has taken it: part way, it has flown out
// from its origin; past its longest life (1.3 x the lifetime), nothing of it is left to draw.
TEST(ParticlePool, ABurstDrawnLateStartsPartWayThroughItsLifeOrNotAtAll) {
    TestEngine engine;
    auto& ps = GameObject::create("fx").addComponent<ParticleSystem>();
    ps.lifetime = 1.0f;
    ParticlePool pool(64);
    pool.burst({0, 1, 0}, ps, 20, 0.3f);
    // All 20 are still there, so a start 0.3 s late is within even the shortest life.
    ASSERT_EQ(pool.size(), 20u);
    for (size_t i = 0; i < pool.size(); ++i) {
        EXPECT_NEAR(pool[i].age, 0.3f, 1e-4f);
        EXPECT_GT(glm::distance(pool[i].position, glm::vec3(0, 1, 0)), 0.2f);
    }
    // 1.31 s is just past the longest life of 1.3 s, so this burst adds nothing and the 20 counted
    // next are the earlier ones.
    pool.burst({0, 1, 0}, ps, 20, 1.31f);
    EXPECT_EQ(pool.size(), 20u);
}

TEST(TexturePatterns, KnownNamesDrawAndOthersAreRefused) {
    for (const char* name : {"belt", "checker", "grid", "stripes", "blob"}) {
        Pixels p;
        EXPECT_TRUE(makePattern(name, p)) << name;
        // Four bytes a pixel.
        EXPECT_EQ(p.data.size(), static_cast<size_t>(p.width * p.height * 4));
    }
    Pixels p;
    EXPECT_FALSE(makePattern("Textures/track.png", p));
    const IconAtlas atlas = makeIconAtlas();
    for (const char* icon : {"circle", "star", "coin", "lock", "video", "check"}) EXPECT_EQ(atlas.uv.count(icon), 1u) << icon;
}

TEST(TexturePatterns, TheGamesPatternsComeAfterTheEnginesAndAreListed) {
    auto red = [](glm::vec2) { return glm::vec4(1, 0, 0, 1); };
    // "test-dot" is a new name, while "grid" clashes with an engine pattern on purpose, to show
    // which of the two is drawn.
    const TexturePattern rows[] = {{"test-dot", red, drawSprite}, {"grid", red, drawTile}};
    registerPatterns(rows, std::size(rows));
    Pixels p;
    ASSERT_TRUE(makePattern("test-dot", p));
    EXPECT_EQ(p.width, 128);
    ASSERT_TRUE(makePattern("grid", p));
    // Byte 1 is the first pixel's green, which the all-red row registered above would leave at 0.
    EXPECT_NE(p.data[1], 0) << "an engine pattern keeps its own look";
    const std::vector<std::string> names = patternNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "test-dot"), 1);
    registerGameSprites();  // the game's own again, for the tests after this one
    EXPECT_FALSE(makePattern("test-dot", p));
    for (const char* sprite : {kStageAheadMark, kStageCurrentMark, kStageDoneMark, kShopFaceSelected, kShopFaceDefault}) {
        ASSERT_TRUE(makePattern(sprite, p)) << sprite;
        EXPECT_EQ(p.width, 128) << sprite;
    }
}

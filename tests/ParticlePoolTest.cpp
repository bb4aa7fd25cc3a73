#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/render/ParticlePool.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TexturePatterns.h"

using namespace ts;

TEST(ParticlePool, BurstsLiveTheirLifetimeAndNeverOutgrowThePool) {
    Engine engine;
    auto& ps = GameObject::create("fx").addComponent<ParticleSystem>();
    ps.lifetime = 0.5f;
    ParticlePool pool(64);
    pool.burst({0, 1, 0}, ps, 40);
    pool.burst({0, 1, 0}, ps, 40);
    EXPECT_EQ(pool.size(), 64u);  // the rest are dropped
    EXPECT_EQ(pool.capacity(), 64u);
    pool.update(0.1f);
    for (size_t i = 0; i < pool.size(); ++i) EXPECT_GT(pool[i].velocity.y + 7.0f * 0.1f, -1e-3f);
    for (int i = 0; i < 60; ++i) pool.update(1.0f / 60);
    EXPECT_EQ(pool.size(), 0u);  // lifetimes are at most 1.3 x 0.5 s
}

TEST(TexturePatterns, KnownNamesDrawAndOthersAreRefused) {
    for (const char* name : {"belt", "checker", "grid", "stripes", "blob"}) {
        Pixels p;
        EXPECT_TRUE(makePattern(name, p)) << name;
        EXPECT_EQ(p.data.size(), static_cast<size_t>(p.width * p.height * 4));
    }
    Pixels p;
    EXPECT_FALSE(makePattern("Textures/track.png", p));
    const IconAtlas atlas = makeIconAtlas();
    for (const char* icon : {"circle", "star", "coin", "lock", "video", "check"}) EXPECT_EQ(atlas.uv.count(icon), 1u) << icon;
}

#include <benchmark/benchmark.h>

#include <vector>

#include "../tests/TestEngine.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/GameTime.h"
#include "platform/Rigidbody.h"
#include "platform/TriggerWorld.h"

using namespace ts;

namespace {

constexpr float kTrackLength = 300.0f;

Collider& addBox(GameObject& go, const glm::vec3& size, bool trigger, bool body) {
    auto& c = go.addComponent<Collider>();
    c.setSize(size);
    c.setTrigger(trigger);
    if (body) go.addComponent<Rigidbody>();
    return c;
}

// Bills in rows of five across the track, every `gap` units from z = 0.
void layBills(int count, float gap, bool trigger, std::vector<Ref<Rigidbody>>* movers) {
    for (int i = 0; i < count; ++i) {
        GameObject& bill = GameObject::create("bill");
        bill.setTag("Cash");
        bill.transform().setPosition({float(i % 5) - 2.0f, 0.0f, float(i / 5) * gap});
        addBox(bill, {0.8f, 0.1f, 0.5f}, trigger, true);
        // Every tenth bill slides along the track, as a bill knocked off and jumping back.
        if (movers && i % 10 == 0) {
            auto* rb = bill.getComponent<Rigidbody>();
            rb->setVelocity({0, 0, 3});
            movers->emplace_back(rb);
        }
    }
}

// Gates, ATMs and obstacles: plain tagged boxes without bodies, spread along the track.
void layFixtures() {
    const struct {
        const char* tag;
        glm::vec3 size;
        int count;
    } kinds[] = {{"Change", {4, 2, 0.5f}, 12}, {"Atm", {1.5f, 2, 1}, 8}, {"CreditCard", {1, 1, 0.3f}, 10}};
    for (const auto& k : kinds)
        for (int i = 0; i < k.count; ++i) {
            GameObject& go = GameObject::create(k.tag);
            go.setTag(k.tag);
            go.transform().setPosition({0, 0.5f, (float(i) + 0.5f) * kTrackLength / float(k.count)});
            addBox(go, k.size, false, false);
        }
}

}  // namespace

// One frame holding one physics step: 1,000 bill triggers with bodies along the track,
// a tenth of them sliding to and fro through their neighbours.
static void BM_TriggerFrame_1000BillsOnTheTrack(benchmark::State& state) {
    TestEngine engine;
    std::vector<Ref<Rigidbody>> movers;
    layBills(1000, kTrackLength / 200, true, &movers);
    engine.frame(GameTime::kFixedStep);  // the load's full sort, lists sized
    int frames = 0;
    for (auto _ : state) {
        if (++frames % 50 == 0)  // one second each way
            for (auto& rb : movers) rb->setVelocity(-rb->velocity());
        engine.frame(GameTime::kFixedStep);
    }
    state.counters["colliders"] = double(Physics().colliderCount());
    state.counters["pairs"] = double(Physics().overlapCount());
}
BENCHMARK(BM_TriggerFrame_1000BillsOnTheTrack)->Unit(benchmark::kMicrosecond);

// The run itself: a row of 60 carried bills under the hand sweeps to and fro through
// 400 loose bills, gates, ATMs and obstacles at running speed.
static void BM_TriggerFrame_60CarriedThrough400Loose(benchmark::State& state) {
    TestEngine engine;
    layBills(400, kTrackLength / 80, false, nullptr);
    layFixtures();
    GameObject& hand = GameObject::create("hand");
    for (int i = 0; i < 60; ++i) {
        GameObject& bill = GameObject::create("carried", &hand.transform());
        bill.setTag("Cash");
        bill.transform().setLocalPosition({0, 0, 0.5f * float(i + 1)});
        addBox(bill, {0.8f, 0.1f, 0.6f}, true, true);
    }
    engine.frame(GameTime::kFixedStep);
    float z = 0, speed = 10 * GameTime::kFixedStep;
    for (auto _ : state) {
        z += speed;
        if (z < 0 || z > kTrackLength) speed = -speed;
        hand.transform().setPosition({0, 0, z});
        engine.frame(GameTime::kFixedStep);
    }
    state.counters["colliders"] = double(Physics().colliderCount());
    state.counters["pairs"] = double(Physics().overlapCount());
}
BENCHMARK(BM_TriggerFrame_60CarriedThrough400Loose)->Unit(benchmark::kMicrosecond);

// A currency look on the run's bills: every bill tagged "Cash" is swapped for a copy of the
// look's template, and the swap changes what the bills look like, never what they are worth.
#include "RunScene.h"
#include "platform/Random.h"
#include "platform/Resources.h"

using namespace runtest;

namespace {

// A look's bill: the run bill's parts, its kind models named apart, and a collider of its
// own size (the swapped bill must keep the one it had).
ts::GameObject& lookBill(ts::Transform* parent) {
    ts::GameObject& go = ts::GameObject::create("lookBill", parent);
    go.setTag("Cash");
    go.addComponent<ts::Collider>().setSize({3.0f, 3.0f, 3.0f});
    go.addComponent<ts::Rigidbody>();
    auto& h = go.addComponent<HitCheck>();
    const char* names[] = {"lookCash", "lookGold", "lookGem"};
    ts::Ref<ts::GameObject>* models[] = {&h.cash, &h.gold, &h.gem};
    for (int i = 0; i < 3; ++i) {
        ts::GameObject& m = ts::GameObject::create(names[i], &go.transform());
        m.transform().setLocalScale(glm::vec3(2.0f));
        m.setActive(i == 0);
        *models[i] = &m;
    }
    return go;
}

struct RunLook : RunScene {
    ts::Prefab look{"Shop/CurrencyPacks/test", lookBill};

    static std::vector<ts::GameObject*> bills() { return ts::Scenes().findGameObjectsWithTag("Cash"); }
    static Kind kind(const ts::GameObject& bill) {
        const HitCheck& h = *bill.getComponent<HitCheck>();
        return h.gemCheck ? Kind::Gem : h.goldCheck ? Kind::Gold : Kind::Cash;
    }
    // The name of the one kind model shown.
    static std::string shownModel(const ts::GameObject& bill) {
        const HitCheck& h = *bill.getComponent<HitCheck>();
        std::string shown;
        for (const auto* m : {&h.cash, &h.gold, &h.gem})
            if ((*m)->activeSelf()) shown += (*m)->name();
        return shown;
    }
};

// What a run leaves: the money, and the carried row as kinds from the hand out.
struct RunOutcome {
    float handScore = 0.0f, atmMoney = 0.0f;
    std::vector<Kind> row;
    bool operator==(const RunOutcome& o) const {
        return handScore == o.handScore && atmMoney == o.atmMoney && row == o.row;
    }
};

}  // namespace

TEST_F(RunLook, EveryBillTakesTheLookAndKeepsItsKindPlaceColliderAndPlaceInTheRow) {
    extra = [] {
        bill({-1.0f, 1.0f, 20.0f}, Kind::Cash);
        bill({0.0f, 1.0f, 21.0f}, Kind::Gold);
        bill({1.0f, 1.0f, 22.0f}, Kind::Gem);
    };
    load();
    carry(2);
    carry(Kind::Gem);
    const float score = game().handScore;
    std::vector<glm::vec3> placesBefore;
    for (ts::GameObject* b : bills()) placesBefore.push_back(b->transform().position());

    game().InitCurrency(&look);
    frame();

    const std::vector<ts::GameObject*> now = bills();
    ASSERT_EQ(now.size(), 6u);
    const Kind kinds[] = {Kind::Cash, Kind::Gold, Kind::Gem, Kind::Cash, Kind::Cash, Kind::Gem};
    const char* models[] = {"lookCash", "lookGold", "lookGem", "lookCash", "lookCash", "lookGem"};
    for (size_t i = 0; i < now.size(); ++i) {
        SCOPED_TRACE(i);
        const ts::GameObject& b = *now[i];
        EXPECT_EQ(b.sourcePrefab(), &look);
        EXPECT_EQ(kind(b), kinds[i]);
        EXPECT_EQ(shownModel(b), models[i]);
        EXPECT_LT(glm::distance(b.transform().position(), placesBefore[i]), 1e-5f);
        EXPECT_TRUE(b.getComponent<ts::Collider>()->size() == glm::vec3(0.8f, 0.2f, 0.4f)) << "the bill's own collider";
        EXPECT_EQ(b.getComponent<ts::Collider>()->isTrigger(), i >= 3) << "carried bills are triggers";
        EXPECT_EQ(b.getComponent<HitCheck>()->hit, i >= 3);
    }
    ASSERT_EQ(game().moneys.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(game().moneys[i].get(), now[3 + i]) << "the row holds the new bills, in order";
        EXPECT_EQ(game().moneys[i]->transform().parent(), &game().cashParent->transform());
        EXPECT_FLOAT_EQ(game().moneys[i]->transform().localPosition().z, 0.5f * static_cast<float>(i + 1));
    }
    EXPECT_FLOAT_EQ(game().handScore, score);
    EXPECT_TRUE(game().CheckHandScore());

    // The starting stack is rebuilt from the look too.
    EXPECT_EQ(game().cashHolderPrefab, &look);
}

TEST_F(RunLook, AFixedRunThroughBillsAGateACardAndAnAtmPaysTheSameInTheLook) {
    // Six pickups, a gate that turns the row gold, a card that cuts it and throws the cut
    // bills ahead (some are picked up again), then an ATM that banks the row.
    extra = [] {
        for (int i = 0; i < 6; ++i)
            bill({0.0f, 1.0f, 3.0f + 1.0f * static_cast<float>(i)}, i == 0 ? Kind::Gem : Kind::Cash);
        thing("gate", "Change", {0.0f, 1.0f, 11.0f}, {6.0f, 3.0f, 0.2f});
        atm({0.0f, 1.0f, 45.0f});
    };
    auto runCourse = [this](bool inTheLook) {
        ts::Rng().setSeed(7);
        load();
        carry(2);
        if (inTheLook) game().InitCurrency(&look);
        play();
        press(0.5f);
        EXPECT_TRUE(runUntil([] { return player().transform().position().z > 14.0f; }, 6.0f));
        const float cutAt = player().transform().position().z + 2.0f;
        game().CashCollision(*game().moneys.at(5), thing("card", "CreditCard", {40.0f, 1.0f, cutAt}), true);
        EXPECT_TRUE(runUntil([] { return player().transform().position().z > 38.0f; }, 10.0f));
        RunOutcome out{game().handScore, 0.0f, {}};
        for (const auto& b : game().moneys) out.row.push_back(kind(*b));
        if (inTheLook) {
            for (ts::GameObject* b : bills()) EXPECT_EQ(b->sourcePrefab(), &look) << b->transform().position().z;
        }
        EXPECT_TRUE(runUntil([] { return game().moneys.empty(); }, 6.0f));
        out.atmMoney = game().atmCollectedMoney;
        release();
        return out;
    };
    const RunOutcome plain = runCourse(false);
    const RunOutcome dressed = runCourse(true);
    EXPECT_TRUE(std::find(plain.row.begin(), plain.row.end(), Kind::Gold) != plain.row.end()) << "the gate was met";
    EXPECT_TRUE(std::find(plain.row.begin(), plain.row.end(), Kind::Gem) != plain.row.end());
    EXPECT_GT(plain.atmMoney, 0.0f);
    EXPECT_TRUE(dressed == plain) << "hand score " << dressed.handScore << " vs " << plain.handScore << ", ATM "
                                  << dressed.atmMoney << " vs " << plain.atmMoney << ", row of "
                                  << dressed.row.size() << " vs " << plain.row.size();
}

TEST_F(RunLook, ATemplateThatIsNoBillLeavesEveryBillAsItWas) {
    extra = [] { bill({0.0f, 1.0f, 20.0f}); };
    load();
    carry(2);
    ts::Prefab notABill{"Shop/CurrencyPacks/broken", [](ts::Transform* parent) -> ts::GameObject& {
                            return ts::GameObject::create("broken", parent);
                        }};
    const ts::Prefab* holder = game().cashHolderPrefab;
    game().InitCurrency(&notABill);
    frame();
    EXPECT_EQ(bills().size(), 3u);
    for (ts::GameObject* b : bills()) EXPECT_EQ(b->name(), "bill");
    EXPECT_EQ(game().moneys.size(), 2u);
    EXPECT_TRUE(game().moneys[0] && game().moneys[1]);
    EXPECT_FLOAT_EQ(game().handScore, 2.0f);
    EXPECT_EQ(game().cashHolderPrefab, holder);
    EXPECT_TRUE(logged("InitCurrency: Shop/CurrencyPacks/broken is no bill; the bills keep their look"));
}

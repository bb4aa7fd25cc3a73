/*
 * Builds the level-complete screen under the canvas: a title, three stars, a card with unlock
 * progress for each skin, and two pairs of buttons that share one place. The panel is created
 * first because everything else hangs under it. Pieces that change later are handed to
 * EX_UIManager through its fields and lists, and button presses go back to it through its
 * Instance(). The skin catalogue must be filled before the build, since the progress views are
 * made from it once, here.
 */
#include "scenes/UiKit.h"
#include "scenes/UiParts.h"
#include "screens/DataManager.h"
#include "screens/EX_UIManager.h"
#include "screens/UiMotion.h"

namespace {

using namespace ui;

constexpr float kStarStartScale = 0.25f;  // the reveal grows each star to 1

// Both lists are filled in the same pass, so one index means the same star and its burst, from
// left to right. They are appended to and not cleared here, so a second build on the same manager
// would add three more of each.
void stars(EX_UIManager& ui, ts::Transform* panel) {
    const glm::vec2 spots[] = {{-240, -400}, {0, -360}, {240, -400}};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        // The centred pivot set below would lift the star by half its height, so its position is
        // lowered by 110 first. The middle star is centred at y -470 and covers -360 to -580, the
        // same square as its burst, which keeps the plain spot.
        ts::GameObject& star = rect("stars" + n, panel, at(kTop, spots[i] - glm::vec2(0, 110), {220, 220}), false);
        star.getComponent<ts::UiRect>()->pivot = glm::vec2(0.5f);  // grows about its middle
        image(star, color::gold, 0, "star");
        star.transform().setLocalScale(glm::vec3(kStarStartScale));
        star.addComponent<UiMotion>();
        ui.stars.push_back(&star);
        ui.starParticles.push_back(&burst("starParticles" + n, panel, at(kTop, spots[i], {220, 220}), color::gold, 24));
    }
}

// One progress view per skin, all in the same spot: the panel shows the one on offer.
void skinProgress(GameUi& g, ts::Transform* panel) {
    EX_UIManager& ui = g.ui;
    ts::GameObject& card = rect("newSkinFill", panel, at(kCenter, {0, 90}, {880, 400}), false);
    image(card, color::panel, 44);
    ui.newSkinFill = &card;
    ts::Transform* c = &card.transform();
    text("title", c, at(kTop, {0, -30}, {800, 80}), "NEW SKIN", 64, color::gold);
    // The views overlap completely, so only one should be active at a time; the ID copied into
    // FillData tells which skin a view belongs to.
    for (const auto& skin : g.catalogue.SkinsDatas) {
        ts::GameObject& view = stretch("fillDatas:" + skin->ID, c, false);
        auto& fill = view.addComponent<FillData>();
        fill.ID = skin->ID;
        ts::Transform* v = &view.transform();
        ts::GameObject& portrait = rect("icon", v, at(kLeft, {40, -30}, {220, 220}));
        image(portrait, color::card, 40);
        image(stretch("picture", &portrait.transform()), color::white, 40, skin->icon);
        text("name", v, at(kRight, {-50, 40}, {540, 70}), skin->Name, 56, color::white, ts::TextAlign::Left);
        ts::GameObject& track = rect("track", v, at(kRight, {-50, -70}, {540, 70}));
        image(track, color::card, 35);
        ts::Image& bar = image(stretch("fillImage", &track.transform()), color::green, 35);
        // The fill amount uncovers the green bar across the 540-wide track: 0.5 shows 270 units of
        // it.
        bar.fillMethod = ts::FillMethod::Horizontal;
        fill.fillImage = &bar;
        ui.fillDatas.push_back(&fill);
    }
    // Both captions use one rectangle, so at most one of them should be active. They sit 14 to 84
    // units above the card's bottom edge, just under the track, which starts at 95.
    ui.claimedIndicator = &text("claimedIndicator", c, at(kBottom, {0, 14}, {800, 70}), "UNLOCKED!", 56, color::green)
                               .gameObject();
    ui.claimedIndicator->setActive(false);
    ui.availableIndicator =
        &text("availableIndicator", c, at(kBottom, {0, 14}, {800, 70}), "WAITING IN THE SHOP", 50, color::gold)
             .gameObject();
    ui.availableIndicator->setActive(false);
}

}  // namespace

void buildLevelCompletePanel(GameUi& g) {
    EX_UIManager& ui = g.ui;
    ts::GameObject& panel = stretch("levelCompletePanel", g.canvas, false);
    image(panel, {0.02f, 0.03f, 0.08f, 0.74f});  // the money column behind stays a hint
    ui.levelCompletePanel = &panel;
    ts::Transform* p = &panel.transform();
    text("title", p, at(kTop, {0, -200}, {1000, 140}), "LEVEL COMPLETE!", 100, color::gold);
    stars(ui, p);
    skinProgress(g, p);

    // The skin offer, then the coin offer, in the same place.
    ts::GameObject& claim = rect("newSkinClaim", p, at(kBottom, {0, 500}, {720, 200}), false);
    ui.newSkinClaim = &claim;
    ui.newSkinClaimButton = &button("NewSkinClaimRwButton", &claim.transform(), at(kCenter, {0, 0}, {720, 200}),
                                    color::orange, "\xE2\x96\xB6  UNLOCK SKIN", 70,
                                    [] { EX_UIManager::Instance()->NewSkinClaimRwButton(); })
                                .gameObject();
    // A child of the panel, not of the claim holder, so it has to be shown and hidden separately
    // from newSkinClaim.
    ui.newSkinClaimNoThanks = &button("NewSkinCliamNoThanksButton", p, at(kBottom, {0, 320}, {420, 130}), color::grey,
                                      "NO THANKS", 54, [] { EX_UIManager::Instance()->NewSkinCliamNoThanksButton(); },
                                      false)
                                  .gameObject();

    ts::GameObject& next = rect("nextLevelButton", p, at(kBottom, {0, 500}, {720, 200}), false);
    ui.nextLevelButton = &next;
    // The button's own caption is empty because its face is built from the children below;
    // claim3xtext stays at "0" until the reward is written to it.
    ts::Button& x3 = button("GetCoinButtonAD", &next.transform(), at(kCenter, {0, 0}, {720, 200}), color::green, "", 0,
                            [] { EX_UIManager::Instance()->GetCoinButtonAD(); });
    ts::Transform* b = &x3.transform();
    text("video", b, at(kLeft, {40, 0}, {90, 90}), "\xE2\x96\xB6", 72);
    image(rect("coin", b, at(kLeft, {150, 0}, {96, 96})), color::white, 0, "coin");
    ui.claim3xtext = &text("claim3xtext", b, at(kLeft, {270, 22}, {300, 100}), "0", 84, color::white, ts::TextAlign::Left);
    text("claimx3", b, at(kLeft, {270, -52}, {300, 60}), "CLAIM x3", 44, color::white, ts::TextAlign::Left);
    // The plain claim names what it pays, so the player sees what the video would triple.
    ts::Button& plain = button("GetCoinNoThanksButton", p, at(kBottom, {0, 300}, {460, 150}), color::grey, "", 0,
                               [] { EX_UIManager::Instance()->GetCoinNoThanksButton(); }, false);
    ui.CoinNoThanksButton = &plain.gameObject();
    ts::Transform* n = &plain.transform();
    text("caption", n, at(kTop, {0, -12}, {440, 60}), "NO THANKS", 46);
    ts::GameObject& pays = rect("pays", n, at(kBottom, {0, 12}, {440, 66}));
    // The coin ends at the middle and the amount starts there: the pair stays about centred.
    image(rect("coin", &pays.transform(), at(kCenter, {-34, 0}, {56, 56})), color::white, 0, "coin");
    // The box is 180 wide and centred at 94, so the text starts at 4, while the coin ends at -6.
    // Longer amounts grow to the right and leave the coin in place.
    ui.plainClaimText = &text("plainClaimText", &pays.transform(), at(kCenter, {94, 0}, {180, 66}), "0", 54,
                              color::gold, ts::TextAlign::Left);
}

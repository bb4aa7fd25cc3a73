#include "platform/render/ParticleSystem.h"
#include "scenes/UiKit.h"
#include "scenes/UiParts.h"
#include "screens/EX_UIManager.h"

namespace {

using namespace ui;

ts::GameObject& shadedPanel(ts::StringArg name, ts::Transform* parent) {
    ts::GameObject& panel = stretch(name, parent, false);
    image(panel, color::shade);
    return panel;
}

}  // namespace

void buildRunEndPanels(GameUi& g) {
    EX_UIManager& ui = g.ui;
    // Confetti bursts from the top of the screen and rains over the level-complete panel: on
    // the canvas, over its dark overlay (in the world it would sit under it, dimmed to brown).
    ts::GameObject& confetti = burst("confetti", g.canvas, at(kTop, {0, -420}, {10, 10}), color::white, 160);
    auto& paper = *confetti.getComponent<ts::ParticleSystem>();
    paper.confetti = true;
    paper.speed = 7.0f;
    paper.lifetime = 1.8f;
    paper.size = 0.14f;
    ui.confetti = &confetti;

    ts::GameObject& over = shadedPanel("gameOverPanel", g.canvas);
    ui.gameOverPanel = &over;
    ts::Transform* o = &over.transform();
    // Both ways out sit in the card, clear of the runner standing at the finish below it.
    ts::GameObject& card = rect("card", o, at(kCenter, {0, 200}, {860, 800}));
    image(card, {0.07f, 0.09f, 0.16f, 0.95f}, 48);  // the finish's tower stays out of the text
    ts::Transform* c = &card.transform();
    text("title", c, at(kTop, {0, -70}, {800, 130}), "OUT OF CASH!", 96, color::red);
    text("hint", c, at(kTop, {0, -210}, {800, 80}), "Keep some bills to the finish", 50);
    button("ReplayButton", c, at(kBottom, {0, 230}, {600, 180}), color::green, "TRY AGAIN", 72,
           [] { EX_UIManager::Instance()->ReplayButton(); });
    button("HomeButton", c, at(kBottom, {0, 60}, {360, 130}), color::grey, "HOME", 56,
           [] { EX_UIManager::Instance()->HomeButton(); });

    // Bound, shown by nothing in the game: a scene may call ShowRevivePanel.
    ts::GameObject& revive = shadedPanel("revivePanel", g.canvas);
    ui.revivePanel = &revive;
    ts::Transform* r = &revive.transform();
    text("title", r, at(kCenter, {0, 420}, {900, 130}), "REVIVE?", 110, color::gold);
    ts::GameObject& track = rect("fillbarTrack", r, at(kCenter, {0, 230}, {700, 60}));
    image(track, color::card, 30);
    ts::GameObject& bar = stretch("fillbar", &track.transform());
    ts::Image& fill = image(bar, color::orange, 30);
    fill.fillMethod = ts::FillMethod::Horizontal;
    fill.fillAmount = 0.0f;
    ui.fillbar = &fill;
    button("ReviveButton", r, at(kCenter, {0, 0}, {600, 180}), color::green, "\xE2\x96\xB6  REVIVE", 72,
           [] { EX_UIManager::Instance()->ReviveButton(); });
    button("SkipButton", r, at(kCenter, {0, -220}, {360, 130}), color::grey, "SKIP", 56,
           [] { EX_UIManager::Instance()->SkipButton(); });
}

#include "platform/Resources.h"
#include "scenes/UiKit.h"
#include "scenes/UiParts.h"
#include "screens/EX_UIManager.h"
#include "screens/UiMotion.h"
#include "screens/UiSpot.h"
#include "world/CoinParticleController.h"

namespace {
// The flying coin comes from a template, so its clones are whole coins too.
const ts::Prefab& coinTemplate() {
    ts::Resources& resources = ts::Assets();
    const std::string path = "Ui/flyingCoin";
    if (!resources.load(path))
        resources.add(path, ts::Prefab(path, [](ts::Transform* parent) -> ts::GameObject& {
                          ts::GameObject& coin = ui::rect("coinOriginal", parent, ui::at(ui::kCenter, {0, 0}, {90, 90}));
                          ui::image(coin, ui::color::white, 0, "coin");
                          coin.addComponent<UiMotion>();
                          return coin;
                      }));
    return *resources.load(path);
}
}  // namespace

void buildCoinFly(GameUi& g) {
    // Coins burst from the screen centre and fly to the counter's icon; both live in
    // this full-screen layer's space.
    ts::GameObject& layer = ui::stretch("CoinParticle", g.canvas, false);
    layer.getComponent<ts::UiRect>()->onTop = true;  // over the panels, and over the wallet it lands in
    auto& fly = layer.addComponent<CoinParticleController>();
    fly.coinOriginal = &coinTemplate().instantiate(&layer.transform());
    ts::GameObject& target = ui::rect("uiCoinImage", &layer.transform(), ui::at(ui::kCenter, {0, 0}, {1, 1}));
    target.addComponent<UiSpot>().target = ts::Scenes().findByName("coinIcon")->getComponent<ts::UiRect>();
    fly.uiCoinImage = &target;
    fly.spawnAmount = 12;
    fly.slowMode = false;
    g.ui.CoinParticle = &layer;
}

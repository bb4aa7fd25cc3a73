/*
 * Builds an ATM's working parts as children placed in its local space. The creation order is part
 * of the result, because other code finds the drop point and the sparks by child index.
 */
#include "run/RunAtm.h"

#include "platform/render/ParticleSystem.h"
#include "run/RunLook.h"
#include "world/HitCheck.h"

HitCheck& fitAtm(ts::GameObject& atm) {
    ts::Transform* t = &atm.transform();
    // First, so it is in ChildSlots::AtmDropPoint.
    ts::GameObject& drop = ts::GameObject::create("dropPoint", t);
    drop.transform().setLocalPosition({0.0f, 1.5f, -0.2f});
    auto& hc = atm.addComponent<HitCheck>();
    hc.atm = true;
    hc.scoreText = &RunLook::worldText("scoreText", t, "$0", {0.0f, 1.12f, -0.36f}, 26.0f, {0.55f, 1.0f, 0.7f, 1.0f});
    ts::GameObject& glow = ts::GameObject::create("atmGlow", t);
    glow.transform().setLocalPosition({0.0f, 1.8f, -0.3f});
    auto& ps = glow.addComponent<ts::ParticleSystem>();
    ps.color = {0.45f, 0.95f, 0.55f, 1.0f};
    // Parented to the glow, not to the ATM, so it takes the glow's position and counts among the
    // glow's children.
    ts::GameObject& sparks = ts::GameObject::create("atmSparks", &glow.transform());  // ChildSlots::AtmSparks
    sparks.addComponent<ts::ParticleSystem>().color = RunLook::kGold;
    hc.atmGlowParticle = &ps;
    return hc;
}

#include "world/Traps.h"

#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/TweenEngine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace {

constexpr float kBurstGone = 2.0f;  // s: the burst has played out

}  // namespace

void Traps::onStart() {
    // The wait is a tween of the scale to itself, used only for its completion.
    ts::Ref<Traps> self(this);
    ts::Tweens().start(ts::TweenDef::scale(transform(), transform().localScale(), startDelay)).onComplete([self] {
        // An empty list is stopped here, because nextPhase indexes Phases without testing for it.
        if (Traps* t = self.get(); t && !t->Phases.empty()) t->nextPhase();
    });
}

void Traps::nextPhase() {
    // With 3 phases the index runs 0, 1, 2 and then wraps to 0.
    if (phaseCount >= static_cast<int>(Phases.size())) phaseCount = 0;
    const Phase phase = Phases[static_cast<size_t>(phaseCount)];
    ++phaseCount;
    play(phase);
}

void Traps::play(const Phase& phase) {
    ts::TweenDef motion;
    switch (phase.mode) {
        case ::mode::move:
            motion = ts::TweenDef::move(transform(), phase.vector, phase.time);
            break;
        case ::mode::rotate:
            motion = ts::TweenDef::rotateWorldAdd(transform(), phase.vector, phase.time);
            break;
        case ::mode::explode:
            explode();
            return;
    }
    // A move is an offset from where the trap stands, so cycles drift unless their moves cancel,
    // as +2 and -2 do.
    motion.relative = phase.mode == ::mode::move;
    motion.ease = phase.easeType;
    ts::Ref<Traps> self(this);
    // Copied, because the phase passed in is a local of nextPhase and is gone when the motion
    // ends.
    const float holdFor = phase.delay;
    ts::Tweens().start(motion).onComplete([self, holdFor] {
        if (Traps* t = self.get()) t->hold(holdFor);
    });
}

void Traps::hold(float seconds) {
    if (seconds <= 0.0f) {
        nextPhase();
        return;
    }
    // A tween of the world x to itself, used only for its completion.
    ts::TweenDef wait = ts::TweenDef::moveAxis(transform(), ts::Axis::X, 0.0f, seconds);
    wait.relative = true;
    ts::Ref<Traps> self(this);
    ts::Tweens().start(wait).onComplete([self] {
        if (Traps* t = self.get()) t->nextPhase();
    });
}

void Traps::explode() {
    // The obstacle bursts in its own colour and is gone; its cycle ends here.
    ts::GameObject& fx = ts::GameObject::create(gameObject().name() + " burst");
    fx.transform().setPosition(transform().position());
    auto& particles = fx.addComponent<ts::ParticleSystem>();
    if (auto* mesh = gameObject().getComponentInChildren<ts::MeshRenderer>(); mesh && !mesh->materials.empty())
        particles.color = mesh->materials.front().color;
    particles.burstCount = 40;
    particles.play();
    ts::Scenes().destroy(fx, kBurstGone);
    gameObject().setActive(false);
}

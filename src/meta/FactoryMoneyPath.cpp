#include "meta/FactoryMoneyPath.h"

#include <glm/geometric.hpp>

#include "meta/FactoryManager.h"
#include "platform/TweenEngine.h"

void FactoryMoneyPath::onStart() {
    if (!points || points->empty()) return;
    // The spawner places the item out of sight; the belt starts at the spawner.
    transform().setPosition(points->front());
    moveTo(1);
}

void FactoryMoneyPath::moveTo(size_t next) {
    ts::Ref<FactoryMoneyPath> self(this);
    if (next >= points->size()) {
        FactoryManager::Instance()->MoneyEnter(gameObject());
        return;
    }
    const glm::vec3 to = (*points)[next];
    ts::TweenDef step = ts::TweenDef::move(transform(), to, glm::distance(transform().position(), to) / speed);
    step.ease = ts::Ease::Linear;
    // The tween dies with the item, so the callback only runs while it exists.
    ts::Tweens().start(step).onComplete([self, next] {
        if (FactoryMoneyPath* path = self.get()) path->moveTo(next + 1);
    });
}

#include "platform/TweenEngine.h"
// placeholder: replaced by the tween engine
namespace ts {
struct TweenEngine::Impl {};
TweenEngine::TweenEngine() : impl_(new Impl) {}
TweenEngine::~TweenEngine() { delete impl_; }
TweenHandle TweenEngine::start(const TweenDef&) { return {}; }
void TweenEngine::update(float) {}
int TweenEngine::kill(const std::string&) { return 0; }
int TweenEngine::kill(int) { return 0; }
int TweenEngine::killTarget(const Object&) { return 0; }
int TweenEngine::complete(const std::string&, bool) { return 0; }
int TweenEngine::complete(int, bool) { return 0; }
void TweenEngine::clear() {}
size_t TweenEngine::activeCount() const { return 0; }
TweenHandle& TweenHandle::onComplete(std::function<void()>) { return *this; }
TweenHandle& TweenHandle::onUpdate(std::function<void()>) { return *this; }
TweenHandle& TweenHandle::setId(std::string) { return *this; }
TweenHandle& TweenHandle::setId(int) { return *this; }
bool TweenHandle::alive() const { return false; }
}  // namespace ts

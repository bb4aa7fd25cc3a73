#pragma once
// A call up the layer order: the lower layer calls it, and the scene that holds both ends
// sets it (scenes/GameHooks.cpp). Unset, a call does nothing: a test of the lower layer, or a
// scene without the layer above.
#include <functional>
#include <utility>

template <class... Args>
class Hook {
public:
    void set(std::function<void(Args...)> f) { f_ = std::move(f); }
    void operator()(Args... args) const {
        if (f_) f_(args...);
    }

private:
    std::function<void(Args...)> f_;
};

#pragma once
// A call up the layer order: the lower layer calls it, and the scene that holds both ends
// sets it (scenes/GameHooks.cpp, scenes/RunHookWiring.cpp; docs/architecture.md lists every
// one). Unset, a call does nothing and answers the hook's default (R's own, or the one it was
// made with): a test of the lower layer, or a scene without the layer above.
//   Hook<void(bool on)> uiInput;        uiInput(true);
//   Hook<ts::Transform*()> character;   ts::Transform* t = character();  // null while unset
//   Hook<int()> shownLevel{1};          int level = shownLevel();        // 1 while unset
#include <functional>
#include <type_traits>
#include <utility>

template <class Signature>
class Hook;

template <class R, class... Args>
class Hook<R(Args...)> {
    struct Nothing {};
    using Unset = std::conditional_t<std::is_void_v<R>, Nothing, R>;

public:
    Hook() = default;
    explicit Hook(Unset unset) : unset_(std::move(unset)) {}

    void set(std::function<R(Args...)> f) { f_ = std::move(f); }
    R operator()(Args... args) const {
        if constexpr (std::is_void_v<R>) {
            if (f_) f_(std::forward<Args>(args)...);
        } else {
            return f_ ? f_(std::forward<Args>(args)...) : unset_;
        }
    }
    explicit operator bool() const { return static_cast<bool>(f_); }

private:
    std::function<R(Args...)> f_;
    [[no_unique_address]] Unset unset_{};
};

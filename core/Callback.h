// Callback: a completion callback with no, one or two arguments. Copies of one callback
// compare equal, so a listener added to the event bus can be removed again; an empty
// callback means that nothing runs.
#pragma once
#include <functional>
#include <memory>

namespace game {

template <class... Args>
class CallbackT {
public:
    CallbackT() = default;
    CallbackT(std::nullptr_t) {}
    template <class F, class = std::enable_if_t<std::is_invocable_v<F, Args...> &&
                                                 !std::is_same_v<std::decay_t<F>, CallbackT>>>
    CallbackT(F&& f) : fn_(std::make_shared<std::function<void(Args...)>>(std::forward<F>(f))) {}

    void operator()(Args... args) const {
        if (fn_ && *fn_) (*fn_)(args...);
    }
    explicit operator bool() const { return fn_ && *fn_; }
    bool operator==(const CallbackT& o) const { return fn_ == o.fn_; }

private:
    std::shared_ptr<std::function<void(Args...)>> fn_;
};

using Callback = CallbackT<>;
template <class T>
using Callback1 = CallbackT<T>;
template <class T, class U>
using Callback2 = CallbackT<T, U>;

}  // namespace game

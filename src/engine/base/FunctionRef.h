#pragma once

#include <type_traits>
#include <utility>

namespace quarry {

template <class Signature>
class FunctionRef;

/// A borrowed callable, for parameters only: it allocates nothing and must not outlive the call.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <class F>
    FunctionRef(const F& callable) requires std::is_invocable_r_v<Result, const F&, Args...>
        : callable_(&callable), call_([](const void* target, Args... args) -> Result {
            return static_cast<Result>((*static_cast<const F*>(target))(std::forward<Args>(args)...));
        }) {}

    Result operator()(Args... args) const { return call_(callable_, std::forward<Args>(args)...); }

private:
    const void* callable_;
    Result (*call_)(const void*, Args...);
};

}  // namespace quarry

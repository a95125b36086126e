#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"

namespace quarry {

/// A function tied to an object or a component: once its owner is destroyed, calling it does nothing.
///
///     Callback<> done(this, [this] { Close(); });       Callback<int> paid(this, &Shop::OnPaid);
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class Owner, class F>
    Callback(Owner* owner, F function) : owner_(owner) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            function_ = [owner, function](Args... args) { (owner->*function)(args...); };
        } else {
            function_ = std::move(function);
        }
    }

    explicit operator bool() const { return bool(owner_); }
    const Handle<Entity>& Owner() const { return owner_; }

    void operator()(Args... args) const {
        if (!owner_) return;
        const auto function = function_;  // the call may replace this callback
        Guarded(*owner_, "callback", [&] { function(args...); });
    }

private:
    Handle<Entity> owner_;
    std::function<void(Args...)> function_;
};

/// An operation that content has bound to an event, as in `onClick: Shop.Buy 3`.
struct BoundCall {
    Handle<Entity> target;
    std::string operation;
    std::vector<Value> arguments;

    /// A call without arguments of its own is offered the event's.
    void operator()(const Value& offered) const;
};

/// The calls that content has bound to an event. They run before the listeners, and `Clear` leaves them alone.
struct BoundCalls {
    std::vector<BoundCall> calls;
};

/// A list of listeners, each of which lapses with its owner. An event can be a configured field.
template <class... Args>
class Event : public BoundCalls {
public:
    void Listen(Callback<Args...> listener) {
        std::erase_if(listeners_, [](const auto& other) { return !other; });
        listeners_.push_back(std::move(listener));
    }
    template <class Owner, class F>
    void Listen(Owner* owner, F function) {
        Listen({owner, std::move(function)});
    }

    void Forget(const Entity* owner) {
        std::erase_if(listeners_, [&](const auto& listener) { return listener.Owner().Find() == owner; });
    }
    void Clear() { listeners_.clear(); }
    /// Raising it would call nothing.
    bool Empty() const {
        return calls.empty() && std::ranges::none_of(listeners_, [](const auto& listener) { return bool(listener); });
    }

    /// Listeners that are added meanwhile wait for the next time.
    void Raise(Args... args) const {
        const auto listeners = listeners_;
        for (const BoundCall& call : std::vector(calls)) {
            if constexpr (sizeof...(Args) == 1 && (std::is_convertible_v<Args, Value> && ...)) {
                call(Value(args...));
            } else {
                call(Value());
            }
        }
        for (const auto& listener : listeners) listener(args...);
    }

private:
    std::vector<Callback<Args...>> listeners_;
};

}  // namespace quarry

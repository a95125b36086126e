#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace quarry {

struct ClassInfo;

/// A slot in the table of living things, and which of the slot's tenants is meant. Main thread only.
class Lifetime {
public:
    static Lifetime Begin();
    void End() const;

    bool Alive() const { return generation_ != 0 && generations_[slot_] == generation_; }
    bool operator==(const Lifetime&) const = default;

private:
    static std::vector<std::uint32_t> generations_;

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

/// What objects and components have in common: a handle can point at them, and they have a by-name table.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() { life_.End(); }

    const Lifetime& Life() const { return life_; }
    const ClassInfo& Class() const { return *class_; }

    /// Rises in order of creation, and is never used twice in a run.
    std::uint64_t Serial() const { return serial_; }

protected:
    Entity();

private:
    friend class Object;

    Lifetime life_ = Lifetime::Begin();
    const ClassInfo* class_ = nullptr;
    std::uint64_t serial_;
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);

/// A weak reference to an object, a component or an interface of a component. It tests false once its target is
/// destroyed; using it then throws, which the engine logs at the call into the component.
/// `T` may be only forward-declared wherever the handle is just held, tested or copied.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target, Lifetime life) : target_(target), life_(target ? life : Lifetime()) {}

    template <class U>
    Handle(U* target) requires std::is_base_of_v<Entity, U> && std::is_convertible_v<U*, T*>
        : Handle(target, target ? target->Life() : Lifetime()) {}

    template <class U>
    Handle(U& target) requires std::is_base_of_v<Entity, U> && std::is_convertible_v<U*, T*>
        : Handle(&target, target.Life()) {}

    template <class U>
    Handle(const Handle<U>& other) requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
        : Handle(other.Find(), other.Life()) {}

    explicit operator bool() const { return life_.Alive(); }

    /// The target, or null. The pointer is good until the end of the frame.
    T* Find() const { return life_.Alive() ? target_ : nullptr; }

    T* operator->() const {
        if (!life_.Alive()) ThrowEmptyHandle(typeid(T*));
        return target_;
    }
    T& operator*() const { return *operator->(); }

    /// The same target as another class; empty when it is not one.
    template <class U>
    Handle<U> As() const {
        return {dynamic_cast<U*>(Find()), life_};
    }

    const Lifetime& Life() const { return life_; }

    /// All empty handles are equal.
    friend bool operator==(const Handle& a, const Handle& b) { return a.Find() == b.Find(); }

private:
    T* target_ = nullptr;
    Lifetime life_;
};

}  // namespace quarry

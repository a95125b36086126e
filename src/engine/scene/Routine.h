#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace quarry {

struct Task;

/// Timed behaviour as a coroutine; `Behaviour::Start` runs one, and a routine can `co_await` another.
///
/// A routine takes its arguments by value and is never a capturing lambda. Build no aggregate and no capturing
/// lambda inside a `co_await` expression: GCC 12 destroys such temporaries twice.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Task* task = nullptr;
        Frame caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class Scheduler;

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// Something that a routine can wait for.
class Wait {
public:
    enum class Kind { Frame, PhysicsStep, EndOfFrame, GameSeconds, RealSeconds };

    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;
    virtual ~Wait() = default;

    virtual bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

protected:
    explicit Wait(Kind kind, float seconds = 0) : kind_(kind), seconds_(seconds) {}

    /// Asked each time the wait would otherwise be over.
    virtual bool Satisfied() const { return true; }

private:
    friend class Scheduler;

    Kind kind_;
    float seconds_;
};

struct NextFrame : Wait {
    NextFrame() : Wait(Kind::Frame) {}
};
struct WaitForPhysicsStep : Wait {
    WaitForPhysicsStep() : Wait(Kind::PhysicsStep) {}
};
struct WaitForEndOfFrame : Wait {
    WaitForEndOfFrame() : Wait(Kind::EndOfFrame) {}
};
/// Game time; at least until the next frame.
struct WaitForSeconds : Wait {
    explicit WaitForSeconds(float seconds) : Wait(Kind::GameSeconds, seconds) {}
};
/// Runs on while the game is paused.
struct WaitForRealSeconds : Wait {
    explicit WaitForRealSeconds(float seconds) : Wait(Kind::RealSeconds, seconds) {}
};

/// Waits until a condition, tested once a frame, holds. It takes a named lambda only (see `Routine`).
template <class Condition>
class WaitUntil : public Wait {
public:
    explicit WaitUntil(Condition& condition) : Wait(Kind::Frame), condition_(condition) {}
    bool await_ready() const override { return condition_(); }

private:
    bool Satisfied() const override { return condition_(); }

    Condition& condition_;
};

/// A started routine. It tests true until the routine ends or is stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

    explicit operator bool() const;
    void Stop() const;

private:
    std::weak_ptr<Task> task_;
};

/// Waits for a routine that runs on its own, perhaps on another component, to end or be stopped.
class WaitForRoutine : public Wait {
public:
    explicit WaitForRoutine(const RoutineHandle& other) : Wait(Kind::Frame), other_(other) {}
    bool await_ready() const override { return !other_; }

private:
    bool Satisfied() const override { return !other_; }

    RoutineHandle other_;
};

}  // namespace quarry

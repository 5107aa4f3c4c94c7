#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace duskar {

struct RoutineState;

/// A timed routine: a coroutine that a component starts with `StartRoutine`, or that another routine awaits.
/// It is a member or free function that takes its arguments by value, never a capturing lambda.
///
///     Routine Door::IOpen() {
///         co_await Seconds(0.5f);
///         co_await Until([this] { return _unlocked; });
///         co_await ISwing();
///     }
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct Return {
        bool await_ready() const noexcept { return false; }
        void await_suspend(Coroutine finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        Coroutine caller;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        Return final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    void await_suspend(Coroutine caller) const;
    void await_resume() const;

private:
    friend class Scheduler;
    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

/// Names a started routine. Letting the handle go does not stop the routine. Awaiting it waits for the routine's end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : _state(std::move(state)) {}

    /// Started, and neither finished nor stopped.
    bool IsRunning() const;
    /// Does nothing to a routine that has ended. One that is executing runs on to its next wait and is dropped there.
    void Stop();

    bool await_ready() const { return false; }
    void await_suspend(Routine::Coroutine waiting) const;
    void await_resume() const {}

private:
    std::shared_ptr<RoutineState> _state;
};

/// What a routine awaits. Make one with the functions below; each gives up control at least once.
class [[nodiscard]] Wait {
public:
    enum class Kind { NextFrame, EndOfFrame, PhysicsStep, Seconds, RealSeconds, Condition };

    explicit Wait(Kind kind, float seconds = 0, std::function<bool()> condition = {})
        : _kind(kind), _seconds(seconds), _condition(std::move(condition)) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Coroutine waiting);
    void await_resume() const {}

private:
    Kind _kind;
    float _seconds;
    std::function<bool()> _condition;
};

Wait NextFrame();
Wait EndOfFrame();
Wait PhysicsStep();
Wait Seconds(float scaledSeconds);
Wait RealSeconds(float seconds);
/// The condition captures `this` or references only: g++ 12 destroys captured values twice inside a `co_await`.
Wait Until(std::function<bool()> condition);

}  // namespace duskar

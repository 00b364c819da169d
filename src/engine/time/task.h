// A coroutine that spreads its work over frames. A Task does nothing until it is awaited by another or handed to
// Routines::Start; awaiting it gives its result or throws its exception.
//
// A task outlives the call that made it, so it takes its arguments by value and is never a lambda with captures.
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace corvanta {
namespace detail {

template <class T>
struct TaskResult {
    std::optional<T> value;

    void return_value(T result) { value = std::move(result); }
    T Take() { return std::move(value).value(); }
};

template <>
struct TaskResult<void> {
    void return_void() {}
    void Take() {}
};

} // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskResult<T> {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr exception;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
                return self.promise().caller;
            }
        };

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Task(Task&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (coroutine_)
            coroutine_.destroy();
    }

    bool await_ready() const { return coroutine_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        coroutine_.promise().caller = caller;
        return coroutine_;
    }
    T await_resume() {
        if (coroutine_.promise().exception)
            std::rethrow_exception(coroutine_.promise().exception);
        return coroutine_.promise().Take();
    }

private:
    explicit Task(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

    std::coroutine_handle<promise_type> coroutine_;
};

using Routine = Task<void>;

} // namespace corvanta

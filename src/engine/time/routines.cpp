/*
 * Keeps the started coroutines and resumes them when their waits are over. Start and ResumeDue
 * both go through Resume, which sets current_ so that a Wait, however deep in awaited tasks, notes
 * its time and coroutine in the right Running. Ended routines stay in the list until Sweep
 * destroys them, so Sweep must not run from inside a routine.
 */
#include "engine/time/routines.h"

#include "base/guarded.h"
#include "engine/time/time.h"

#include <algorithm>

namespace corvanta {

struct Routines::Running : Job {
    // await_suspend runs nothing here: it hands over the root's handle and sets a caller that does
    // nothing, so that the end of the root leads back to Resume. The waiter is made from the root,
    // which must therefore be declared first.
    Running(const Owner& owner, Routine routine)
        : Job(owner), root(std::move(routine)), waiter(root.await_suspend(std::noop_coroutine())) {}

    bool isDue() const {
        return Time::frameCount() > waitingSinceFrame && (unscaled ? Time::unscaledTime() : Time::time()) >= dueTime;
    }

    Routine root;
    std::coroutine_handle<> waiter; ///< The innermost of the tasks that await one another.
    std::int64_t waitingSinceFrame = 0;
    double dueTime = 0;
    bool unscaled = false;
};

void Wait::await_suspend(std::coroutine_handle<> waiter) const {
    Routines::Running& running = *Routines::Instance().current_;
    running.waiter = waiter;
    running.waitingSinceFrame = Time::frameCount();
    running.unscaled = unscaled_;
    running.dueTime = (unscaled_ ? Time::unscaledTime() : Time::time()) + seconds_;
}

Routines::Routines() = default;
Routines::~Routines() = default;

RoutineHandle Routines::Start(const Owner& owner, Routine routine) {
    Routines& self = Instance();
    Running& running = *self.routines_.emplace_back(std::make_unique<Running>(owner, std::move(routine)));
    if (running.isRunning())
        self.Resume(running);
    return RoutineHandle(running);
}

// A routine started during the loop is reached by it too, but its wait began in this frame, so it
// is not due yet.
void Routines::ResumeDue() {
    // By index, because a routine may start others.
    for (std::size_t i = 0; i < routines_.size(); ++i) // NOLINT(modernize-loop-convert)
        if (Running& running = *routines_[i]; running.isRunning() && running.isDue())
            Resume(running);
}

void Routines::Resume(Running& running) {
    // A routine may start another, which resumes inside this call; the outer one must be current
    // again for its next wait.
    Running* const outer = std::exchange(current_, &running);
    running.waiter.resume();
    current_ = outer;

    if (running.root.await_ready()) {
        // Stopped before its exception is rethrown into Guarded, so that its handle already tests
        // false.
        running.Stop();
        Guarded([&] { running.root.await_resume(); });
    }
}

void Routines::Sweep() {
    // The ended ones die only after the list is whole again: their destructors may start routines.
    std::vector<std::unique_ptr<Running>> ended;
    for (auto& running : routines_)
        if (!running->isRunning())
            ended.push_back(std::move(running));
    std::erase(routines_, nullptr);
}

int Routines::runningCount() const {
    return static_cast<int>(std::ranges::count_if(routines_, [](const auto& running) { return running->isRunning(); }));
}

} // namespace corvanta

// Runs timed routines. A routine runs at once up to its first wait and is then resumed at most once a frame. When it
// is stopped, or its owner ends, it never resumes; one that is running at that moment goes on to its next wait. An
// exception that leaves a routine is logged.
#pragma once

#include "base/service.h"
#include "engine/time/job.h"
#include "engine/time/task.h"

#include <memory>
#include <vector>

namespace corvanta {

/// What a routine awaits. Every wait lasts at least until the next frame.
class Wait : public std::suspend_always {
public:
    Wait(double seconds, bool unscaled) : seconds_(seconds), unscaled_(unscaled) {}

    void await_suspend(std::coroutine_handle<> waiter) const;

private:
    double seconds_;
    bool unscaled_;
};

inline Wait NextFrame() { return {0, true}; }
inline Wait Seconds(double seconds) { return {seconds, false}; }
inline Wait RealSeconds(double seconds) { return {seconds, true}; }

class Routines : public Service<Routines> {
public:
    Routines();
    ~Routines();

    static RoutineHandle Start(const Owner& owner, Routine routine);

    void ResumeDue();

    /// Frees the routines that have ended, with their local variables.
    void Sweep();

    int runningCount() const;

private:
    friend class Wait;
    struct Running;

    void Resume(Running& running);

    std::vector<std::unique_ptr<Running>> routines_;
    Running* current_ = nullptr;
};

} // namespace corvanta

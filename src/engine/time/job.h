// What routines and tweens have in common: they belong to an owner, run for a while and can be stopped early.
#pragma once

#include "base/owner.h"

namespace corvanta {

class Job : public Owner {
public:
    explicit Job(const Owner& owner) : owner_(owner.token()) {}

    bool isRunning() const { return owner_.isAlive(); }
    void Stop() { owner_ = {}; }

private:
    OwnerToken owner_;
};

/// Refers to a running routine or tween, and tests false once that has ended. Dropping it stops nothing.
class JobHandle {
public:
    JobHandle() = default;
    explicit JobHandle(Job& job) : job_(job) {}

    explicit operator bool() const { return job_ && job_->isRunning(); }

    /// Safe at any time: after the end, and from inside the job itself.
    void Stop() const {
        if (job_)
            job_->Stop();
    }

private:
    Handle<Job> job_;
};

using RoutineHandle = JobHandle;
using TweenHandle = JobHandle;

} // namespace corvanta

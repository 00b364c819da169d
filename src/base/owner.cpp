#include "base/owner.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace corvanta {
namespace {

// Counters are reused but never freed, so a token can always read the one it points at.
struct CounterPool {
    std::deque<std::uint64_t> counters;
    std::vector<std::uint64_t*> unused;
};

CounterPool& Counters() {
    static auto* const pool = new CounterPool; // Outlives owners with static storage.
    return *pool;
}

} // namespace

Owner::Owner() {
    CounterPool& pool = Counters();
    if (pool.unused.empty()) {
        counter_ = &pool.counters.emplace_back(0);
    } else {
        counter_ = pool.unused.back();
        pool.unused.pop_back();
    }
}

Owner::~Owner() {
    EndOwned();
    Counters().unused.push_back(counter_);
}

void ThrowStaleHandle() { throw std::logic_error("A handle was used that is empty, or whose object is gone"); }

} // namespace corvanta

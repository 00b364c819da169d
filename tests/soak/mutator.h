// Spoils a JSON document in the ways that a torn write, a bad disk or a meddling player would: bytes flipped, cut,
// doubled or dropped, and numbers and strings swapped for extreme ones. Seeded, so every input can be made again.
#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <string>

namespace corvanta {

class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random_(seed) {}

    /// One of the documents, spoilt once to a few times.
    std::string Mutate(std::span<const std::string> corpus);

private:
    void MutateOnce(std::string& text);
    void ReplaceToken(std::string& text);
    std::size_t Below(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_); }

    std::mt19937_64 random_;
};

/// How many inputs each reader gets: CORVANTA_MUTATIONS, or the fallback.
long MutationCount(long fallback);

} // namespace corvanta

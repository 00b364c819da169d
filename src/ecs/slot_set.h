// A set of slot numbers, one bit each. It is walked in rising order, which is what makes every order in the
// framework repeatable. It may change during a walk: removed slots are skipped, added ones may or may not be met.
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

namespace corvanta {

class SlotSet {
public:
    struct End {};

    class Iterator {
    public:
        explicit Iterator(const SlotSet& set) : set_(&set) {
            if (set.count_ > 0) {
                bits_ = set.words_[0];
                SkipEmptyWords();
            }
        }

        std::uint32_t operator*() const { return word_ * BITS + static_cast<std::uint32_t>(std::countr_zero(bits_)); }
        bool operator==(End) const { return bits_ == 0; }
        Iterator& operator++() {
            // A branch in place of a mask, so that the processor need not wait for the caller's changes to go on.
            do
                bits_ &= bits_ - 1;
            while (bits_ != 0 && !set_->Contains(**this));
            SkipEmptyWords();
            return *this;
        }

    private:
        void SkipEmptyWords() {
            while (bits_ == 0 && ++word_ < set_->words_.size())
                bits_ = set_->words_[word_];
        }

        const SlotSet* set_;
        std::uint32_t word_ = 0;
        std::uint64_t bits_ = 0;
    };

    /// Makes room for the slots below the given number.
    void Grow(std::uint32_t slots) { words_.resize((slots + BITS - 1) / BITS); }

    /// The slot must be absent.
    void Insert(std::uint32_t slot) {
        Toggle(slot);
        ++count_;
    }

    /// The slot must be present.
    void Erase(std::uint32_t slot) {
        Toggle(slot);
        --count_;
    }

    bool Contains(std::uint32_t slot) const { return (words_[slot / BITS] >> (slot % BITS)) & 1; }
    int count() const { return count_; }

    Iterator begin() const { return Iterator(*this); }
    End end() const { return {}; }

private:
    static constexpr std::uint32_t BITS = 64;

    void Toggle(std::uint32_t slot) { words_[slot / BITS] ^= std::uint64_t{1} << (slot % BITS); }

    std::vector<std::uint64_t> words_;
    int count_ = 0;
};

} // namespace corvanta

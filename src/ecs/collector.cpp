/*
 * Moves changes from a shared journal into each collector's own list. A collector's read_ marks
 * how far it has come, and the journal starts over from 0 only once every reader stands at count_.
 */
#include "ecs/collector.h"

#include "ecs/group.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace corvanta {
namespace {

constexpr std::size_t MAX_JOURNAL_ENTRIES = 16'384;

} // namespace

// The same entities may change over and over before a reader's turn, so past some size the readers must catch up.
void ChangeJournal::MakeRoom() {
    // Capacity doubles from 1 up to 16,384 entries. When those are full, every reader catches up,
    // which lets ForgetIfRead set count_ to 0 for Note's next write.
    if (count_ < MAX_JOURNAL_ENTRIES)
        return entries_.resize(std::bit_ceil(count_ + 1));
    for (const Collector* reader : readers_)
        reader->CatchUp();
    ForgetIfRead();
}

void ChangeJournal::ForgetIfRead() {
    if (std::ranges::any_of(readers_, [&](const Collector* reader) { return reader->read_ != count_; }))
        return;
    count_ = 0;
    for (const Collector* reader : readers_)
        reader->read_ = 0;
}

Collector::Collector(GroupCore& group, GroupEvent event) : journal_(group.JournalOf(event)), read_(journal_->count_) {
    journal_->readers_.push_back(this);
}

void Collector::Deactivate() {
    if (journal_)
        std::erase(journal_->readers_, this);
    journal_ = nullptr;
    Clear();
}

bool Collector::Contains(EntityId entity) const {
    const std::uint32_t slot = entity.record->slot;
    // collected() must run first, since it brings stamps_ up to date.
    return !collected().empty() && entity.isAlive() && slot < stamps_.size() && stamps_[slot] == Stamp(entity);
}

void Collector::Clear() {
    collected_.clear();
    // An entity of generation 3 has stamp 3 in round 0 and 4294967299 after one Clear, so its old
    // stamp no longer matches.
    round_ += std::uint64_t{1} << 32;
    if (journal_ && journal_->count_ > 0) {
        read_ = journal_->count_;
        journal_->ForgetIfRead();
    }
}

void Collector::CatchUp() const {
    const auto written = std::span(journal_->entries_).first(journal_->count_);
    for (const EntityId entity : written.subspan(std::exchange(read_, written.size()))) {
        const std::uint32_t slot = entity.record->slot;
        if (slot >= stamps_.size()) [[unlikely]]
            stamps_.resize(slot + EntityPage::SLOTS);
        // An equal stamp means that this entity was already collected in this round; a later
        // entity in the slot differs by its generation.
        if (std::exchange(stamps_[slot], Stamp(entity)) != Stamp(entity))
            collected_.push_back(entity);
    }
}

} // namespace corvanta

// Keeps a list of live items in step with a list of descriptions. Items that still match keep their places, new ones
// are appended, and the rest are deleted last. T is a cheap reference to an item, such as a Handle.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace corvanta {

template <class T, class U>
class ICachedList {
public:
    virtual void DeleteItem(T item) = 0;
    virtual void UpdateItem(T item, const U& info) = 0;
    virtual T CreateItem(const U& info) = 0;
    virtual bool IsCreatedFrom(T item, const U& info) const = 0;

protected:
    ~ICachedList() = default;
};

template <class T, class U>
class CachedList : public ICachedList<T, U> {
public:
    virtual ~CachedList() = default;

    const std::vector<T>& Items() const { return items_; }

    void UpdateData(const std::vector<U>& data) {
        std::vector<T> unmatched = items_;
        for (const U& info : data) {
            const auto match = std::ranges::find_if(unmatched, [&](T item) { return this->IsCreatedFrom(item, info); });
            if (match == unmatched.end()) {
                items_.push_back(this->CreateItem(info));
            } else {
                const T item = *match;
                unmatched.erase(match);
                this->UpdateItem(item, info);
            }
        }
        for (const T& item : unmatched) {
            items_.erase(std::ranges::find(items_, item));
            this->DeleteItem(item);
        }
    }

    virtual void Deinit() {
        const std::vector<T> items = std::exchange(items_, {});
        std::for_each(items.rbegin(), items.rend(), [this](const T& item) { this->DeleteItem(item); });
    }

private:
    std::vector<T> items_;
};

/// A CachedList as a member, whose owner supplies the item operations.
template <class T, class U>
class CachedAggregatedList final : public CachedList<T, U> {
public:
    explicit CachedAggregatedList(ICachedList<T, U>& list) : list_(list) {}

    void DeleteItem(T item) override { list_.DeleteItem(item); }
    void UpdateItem(T item, const U& info) override { list_.UpdateItem(item, info); }
    T CreateItem(const U& info) override { return list_.CreateItem(info); }
    bool IsCreatedFrom(T item, const U& info) const override { return list_.IsCreatedFrom(item, info); }

private:
    ICachedList<T, U>& list_;
};

} // namespace corvanta

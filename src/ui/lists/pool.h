// Objects kept for reuse, handed out in the order they were put back. An empty pool makes a new one.
#pragma once

#include <deque>
#include <functional>

namespace corvanta {

template <class T>
class IPool {
public:
    virtual ~IPool() = default;

    virtual T Get() = 0;
    virtual void Put(T item) = 0;
};

template <class T>
class Pool : public IPool<T> {
public:
    T Get() override {
        if (items_.empty())
            return CreateNewItem();
        T item = std::move(items_.front());
        items_.pop_front();
        return item;
    }

    void Put(T item) override { items_.push_back(std::move(item)); }

private:
    virtual T CreateNewItem() = 0;

    std::deque<T> items_;
};

template <class T>
class PoolFunc final : public Pool<T> {
public:
    explicit PoolFunc(std::function<T()> createFn) : createFn_(std::move(createFn)) {}

private:
    T CreateNewItem() override { return createFn_(); }

    std::function<T()> createFn_;
};

} // namespace corvanta

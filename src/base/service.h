// The base of a class with one instance at a time. Whoever makes the object owns it (the App, or a test); the static
// accessors only find it. A newer instance hides an older one until it is destroyed.
#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

namespace corvanta {

template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    /// The instance; throws when there is none.
    static T& Instance() {
        if (current_ == nullptr)
            throw std::logic_error(std::string("No instance of the service ") + typeid(T).name());
        return static_cast<T&>(*current_);
    }

    /// The instance, or null.
    static T* TryInstance() { return static_cast<T*>(current_); }

protected:
    Service() : hidden_(std::exchange(current_, this)) {}

    ~Service() {
        Service** link = &current_;
        while (*link != this)
            link = &(*link)->hidden_;
        *link = hidden_;
    }

private:
    static inline Service* current_ = nullptr;
    Service* hidden_;
};

} // namespace corvanta

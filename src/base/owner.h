// How things learn that other things are gone. An Owner holds a generation count; tokens and handles remember the
// count they saw, so they test false from the moment the owner ends, even if its memory has been reused since.
// Subscriptions, routines and tweens all name an owner and end with it. Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace corvanta {

/// Tells whether an owner still lives. A default token never does.
class OwnerToken {
public:
    OwnerToken() = default;

    bool isAlive() const { return counter_ != nullptr && *counter_ == generation_; }
    bool operator==(const OwnerToken&) const = default;

private:
    friend class Owner;
    explicit OwnerToken(const std::uint64_t* counter) : counter_(counter), generation_(*counter) {}

    const std::uint64_t* counter_ = nullptr;
    std::uint64_t generation_ = 0;
};

/// Derive from it to be an owner, or keep one as a member for things that end earlier than you do.
class Owner {
public:
    Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner();

    OwnerToken token() const { return retired_ ? OwnerToken() : OwnerToken(counter_); }

    /// Ends everything that belongs to this owner so far. It can own new things afterwards.
    void EndOwned() { ++*counter_; }

protected:
    /// Ends the owner for good ahead of its destructor, for objects whose memory is freed later.
    void Retire() {
        EndOwned();
        retired_ = true;
    }

private:
    std::uint64_t* counter_;
    bool retired_ = false;
};

[[noreturn]] void ThrowStaleHandle();

/// A reference to an Owner that tests false once it is gone, and throws if it is used then.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& object) : object_(&object), token_(object.token()) {}
    Handle(T* object) : object_(object), token_(object ? object->token() : OwnerToken()) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : Handle(static_cast<T*>(other.get())) {}

    T* get() const { return token_.isAlive() ? object_ : nullptr; }
    explicit operator bool() const { return token_.isAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!token_.isAlive())
            ThrowStaleHandle();
        return *object_;
    }

    bool operator==(const Handle& other) const { return get() == other.get(); }

private:
    T* object_ = nullptr;
    OwnerToken token_;
};

} // namespace corvanta

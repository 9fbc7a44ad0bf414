#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "engine/core/owner.h"

namespace tavorin {

/// Base of everything that is held by `Ref`: display objects and view-models. Made with `make<T>(...)`.
///
/// The count lives in the object, so a constructor can already hand out handles to `this`.
class Object : public Owner {
public:
    virtual ~Object() = default;

private:
    template <class>
    friend class Ref;

    void retain() const { ++handles_; }
    void release() const;

    mutable int handles_ = 1;  // The handle that `make` returns.
};

/// A shared handle to an `Object`, or to nothing.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    Ref(const Ref& other) : Ref(other.get()) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.get()) {}
    ~Ref() {
        if (object_) object_->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    // The pointer is kept as `Object`, so a header can hold a handle to a class that it only declares.
    T* get() const { return static_cast<T*>(object_); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const Ref&) const = default;

    /// The same object as another class, or nothing when it is not one.
    template <class Other>
    Ref<Other> as() const {
        return dynamic_cast<Other*>(object_);
    }

    /// Takes over the first handle of a new object.
    static Ref adopt(T* object) {
        Ref handle;
        handle.object_ = object;
        return handle;
    }

private:
    Object* object_ = nullptr;
};

template <class T, class... Arguments>
Ref<T> make(Arguments&&... arguments) {
    return Ref<T>::adopt(new T(std::forward<Arguments>(arguments)...));
}

/// For a class with an `Options` aggregate: `make<Button>({.text = "領取"})`.
template <class T>
Ref<T> make(const typename T::Options& options) {
    return Ref<T>::adopt(new T(options));
}

}  // namespace tavorin

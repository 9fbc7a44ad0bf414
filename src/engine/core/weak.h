#pragma once

#include "engine/core/owner.h"

namespace tavorin {

/// Points to an owner without keeping it, and to nothing once it has ended.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T& target) : target_(&target), isAlive_(target, [] {}) {}

    T* get() const { return isAlive_ ? target_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* target_ = nullptr;
    Action isAlive_;
};

}  // namespace tavorin

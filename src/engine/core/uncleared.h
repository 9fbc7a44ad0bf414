#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace tavorin {

/// Leaves the elements that a vector adds as they are, where it would clear them first: for a buffer whose every
/// element is written before it is read, such as a decoded picture's pixels, whose clearing took as long as
/// premultiplying them.
template <class T>
struct UnclearedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UnclearedAllocator<U>;
    };
    UnclearedAllocator() = default;
    template <class U>
    explicit UnclearedAllocator(const UnclearedAllocator<U>&) noexcept {}

    template <class U>
    void construct(U* place) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(place)) U;
    }
    template <class U, class... Arguments>
    void construct(U* place, Arguments&&... arguments) {
        ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
    }
};

}  // namespace tavorin

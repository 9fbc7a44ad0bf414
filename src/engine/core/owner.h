#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace tavorin {

class Owner;

namespace detail {

/// A closure, listed with its owner so that the owner's end can free it.
struct Slot {
    Slot(const Owner& owner, std::shared_ptr<void> closure);
    Slot(const Slot&) = delete;
    ~Slot() { unlink(); }

    void unlink();

    std::shared_ptr<void> closure;
    Slot* next = nullptr;
    Slot** previous = nullptr;
};

}  // namespace detail

/// Something on whose behalf callbacks run: a display object, a view-model, a module.
///
/// When an owner ends, its callbacks fall silent and what they captured is freed. So a closure may capture `this` of
/// its owner, and handles to anything else, without a dangling pointer or a cycle.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { endLife(); }

    bool isAlive() const { return isAlive_; }

protected:
    void endLife();

private:
    friend detail::Slot;

    mutable detail::Slot* slots_ = nullptr;
    bool isAlive_ = true;
};

template <class Signature>
class Callback;

/// A function together with its owner: `{*this, [this] { claim(); }}`.
///
/// Calling one that is empty, or whose owner has ended, does nothing and gives a default result. A function that has no
/// use for the arguments may take none.
template <class Result, class... Arguments>
class Callback<Result(Arguments...)> {
public:
    Callback() = default;

    template <class Function>
    Callback(const Owner& owner, Function function) {
        if (!owner.isAlive()) return;
        if constexpr (std::is_invocable_v<Function&, Arguments...>) {
            slot_ = std::make_shared<detail::Slot>(owner, std::make_shared<Closure>(std::move(function)));
        } else {
            *this = {owner, [function = std::move(function)](Arguments...) mutable { return function(); }};
        }
    }

    explicit operator bool() const { return slot_ && slot_->closure; }

    Result operator()(Arguments... arguments) const {
        if (!*this) return Result();
        const std::shared_ptr<void> running = slot_->closure;  // The call may end the owner or destroy this callback.
        return (*static_cast<Closure*>(running.get()))(std::forward<Arguments>(arguments)...);
    }

private:
    using Closure = std::function<Result(Arguments...)>;

    std::shared_ptr<detail::Slot> slot_;
};

using Action = Callback<void()>;

extern template class Callback<void()>;

}  // namespace tavorin

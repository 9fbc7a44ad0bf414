#pragma once

#include <stdexcept>

#include "engine/core/owner.h"

namespace tavorin {

/// Base of a module with state. The application makes its modules in start-up order and owns them; while one lives,
/// its accessor reaches it:
///
///     class Net : public Module<Net> { ... };
///     inline Net& gNet() { return Net::instance(); }
///
/// `Self` may be an interface, so that a test can make its own implementation instead. A module owns its callbacks.
template <class Self>
class Module : public Owner {
public:
    static bool exists() { return instance_ != nullptr; }

    static Self& instance() {
        if (!instance_) throw std::logic_error(__PRETTY_FUNCTION__);
        return static_cast<Self&>(*instance_);
    }

protected:
    Module() : shadowed_(std::exchange(instance_, this)) {}
    ~Module() { instance_ = shadowed_; }

private:
    static inline Module* instance_ = nullptr;

    Module* shadowed_;  // A later instance stands in for an earlier one for as long as it lives.
};

}  // namespace tavorin

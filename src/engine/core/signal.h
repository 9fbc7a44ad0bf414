#pragma once

#include <vector>

#include "engine/core/owner.h"

namespace tavorin {

/// A list of listeners. One whose owner has ended drops out by itself.
template <class... Arguments>
class Signal {
public:
    using Listener = Callback<void(Arguments...)>;

    void connect(Listener listener) {
        std::erase_if(listeners_, [](const Listener& each) { return !each; });
        listeners_.push_back(std::move(listener));
    }

    void operator()(Arguments... arguments) const {
        for (const Listener& listener : std::vector(listeners_)) listener(arguments...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace tavorin

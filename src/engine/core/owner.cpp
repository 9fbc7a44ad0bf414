#include "engine/core/owner.h"

#include <vector>

namespace tavorin {

template class Callback<void()>;

detail::Slot::Slot(const Owner& owner, std::shared_ptr<void> closure)
    : closure(std::move(closure)), next(owner.slots_), previous(&owner.slots_) {
    if (next) next->previous = &next;
    *previous = this;
}

void detail::Slot::unlink() {
    if (!previous) return;
    *previous = next;
    if (next) next->previous = previous;
    previous = nullptr;
    next = nullptr;
}

void Owner::endLife() {
    isAlive_ = false;
    // Freed only once the list is empty: a closure may hold other slots, or the last handle to this owner.
    std::vector<std::shared_ptr<void>> closures;
    while (slots_) {
        closures.push_back(std::move(slots_->closure));
        slots_->unlink();
    }
}

}  // namespace tavorin

#pragma once

#include <string>

#include "engine/display/group.h"

namespace tavorin {

/// The iron plate that tells how a boss or a legion ended: it slides down into its place, with a header and a box to
/// fill. Its origin is the middle of the box.
class EndPlate : public Group {
public:
    struct Options {
        /// None when empty.
        std::string header;
        Size boxSize{520, 200};
        /// Where it comes to rest, in its parent.
        Point place{screen::center.x, 560};
        /// Runs at once when it is placed.
        Action onPlaced;
    };

    explicit EndPlate(const Options& options);

    Group& content() const { return *box_; }

private:
    Ref<Group> box_;
};

}  // namespace tavorin

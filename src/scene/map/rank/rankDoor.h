#pragma once

#include "engine/display/group.h"

namespace tavorin::rank {

/// Two leaves that slide apart, with a button where they meet. Its origin is its middle.
class RankDoor : public Group {
public:
    struct Options {
        std::string dodrPath_L;
        std::string dodrPath_R;
        std::string btnPath;
        /// Grey, and only says that it is not open yet.
        bool isLocked = false;
        /// Fetches what lies behind the door, and then opens it.
        Callback<void(Action open)> beforeListener;
        /// Once it stands open.
        Callback<void(Action close)> onComplete;
    };

    explicit RankDoor(const Options& options);

private:
    void press();
    void open();
    void close();
    void slideLeaves(double leftTo, double rightTo, Action done);

    Options options_;
    Ref<Node> leftLeaf_;
    Ref<Node> rightLeaf_;
    Ref<Node> button_;
};

}  // namespace tavorin::rank

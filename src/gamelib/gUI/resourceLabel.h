#pragma once

#include "data/awardTuple.h"
#include "engine/display/group.h"
#include "engine/display/text.h"

namespace tavorin::gUI {

/// The icon of a resource and how much of it the player holds, on a pill 200 wide around the origin.
class ResourceLabel : public Group {
public:
    explicit ResourceLabel(PlayerValue resource);

    void refresh();

private:
    AwardTuple resource_;
    Ref<Text> amount_;
};

}  // namespace tavorin::gUI

#pragma once

#include <string_view>

#include "engine/display/node.h"

namespace tavorin::recharge {

struct PrivilegeLook {
    Size size;
    std::string_view cardPath;
    /// Of the lines of a level that the player has reached, and of one above.
    Color litInk;
    Color greyInk;
    /// Stands before a sum of money.
    std::string_view currency;
    bool mentionsSkipping = false;
};

/// A card for each VIP level, opened at the player's own.
Ref<Node> newPrivilegeList(const PrivilegeLook& look);

}  // namespace tavorin::recharge

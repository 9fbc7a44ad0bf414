#pragma once

#include "data/awardTuple.h"
#include "engine/display/group.h"

namespace tavorin::gUI {

struct ItemFrameOptions {
    /// The id of the prop to be spent. Without one, `format` names the item.
    std::optional<int> prop;
    AwardTuple format;
    Amount num = 1;
    /// Before and after the item.
    std::string text1;
    std::string text2;
    Action okListener;
    Action cancelListener;
};

/// Asks, on top of the display, whether to spend an item:
/// `createItemFrame({.prop = 53, .text1 = "是否消耗", .text2 = "恢復精力", .okListener = ...})`.
Ref<Group> createItemFrame(const ItemFrameOptions& options);

}  // namespace tavorin::gUI

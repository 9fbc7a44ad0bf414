#pragma once

#include "data/awardTuple.h"
#include "engine/display/group.h"
#include "engine/display/text.h"

namespace tavorin::gUI {

/// The square icon of an award; the blank box for one that has none.
Ref<Node> createIcon(const AwardTuple& tuple = {});

/// That icon with the amount in its corner.
class IconWithNum : public Group {
public:
    explicit IconWithNum(const AwardTuple& tuple);

    Ref<Node> icon;
    /// Empty for the empty tuple.
    Ref<Text> txtNum;
    /// The band under the text. Only a servant's award has one.
    Ref<Node> imgBgRect;
    /// When false, a tap only clicks and goes on to what lies beneath.
    bool isEnabled = true;
};

Ref<IconWithNum> createIconWithNumNotTap(const AwardTuple& tuple = {});
/// A tap opens the award's detail panel.
Ref<IconWithNum> createIconWithNum(const AwardTuple& tuple = {});

/// A compact icon whose longer side is `size`; for an award without a picture, its name at a fixed size.
Ref<Node> createAwardIcon(const AwardTuple& tuple, double size = 70);

/// Lets two lights run round an icon for ever.
void addBoxLight(Group& icon);

/// Whether the award is a pill's effect on a servant, whose name already ends in the total.
bool nameHoldsAmount(const AwardTuple& tuple);

}  // namespace tavorin::gUI

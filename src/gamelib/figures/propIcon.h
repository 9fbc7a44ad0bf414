#pragma once

#include "engine/core/json.h"
#include "engine/display/group.h"
#include "engine/display/text.h"

namespace tavorin::propIcon {

/// The built-in icon, else the downloaded one, with a stand-in until that has arrived.
Ref<Group> createIcon(int propID);

/// A prop's icon with a count in its bottom right corner.
class IconWithNum : public Group {
public:
    IconWithNum(int propID, Amount count);

    void refresh(Amount count);
    /// Shows how many the player holds now.
    void refresh();

    Ref<Text> imgNum;

private:
    int propID_;
};

Ref<IconWithNum> createIconWithNum(int propID, Amount count);
/// With the number that the player holds.
Ref<IconWithNum> createIconWithNum(int propID);

/// Lays over an icon, of a prop or of anything else, the light that all of them share.
void addLight(Group& icon);

}  // namespace tavorin::propIcon

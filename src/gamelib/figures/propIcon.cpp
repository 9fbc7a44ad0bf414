/*
 * Builds a prop's icon from a bundled picture or the file cache and can set a count on it. The
 * count is a snapshot: it changes only when one of the refresh methods is called.
 */
#include "gamelib/figures/propIcon.h"

#include <fmt/format.h>

#include "engine/display/image.h"
#include "engine/draw/pictures.h"
#include "gamelib/cache/gFileCache.h"
#include "model/userModel.h"
#include "util/numlib.h"

namespace tavorin::propIcon {

Ref<Group> createIcon(int propID) {
    Ref<Group> icon = newGroup();
    const std::string builtIn = fmt::format("assets/image/props/icon/{}.png", propID);
    if (pictures().has(builtIn)) {
        icon->add(newImage(builtIn));
    } else {
        // The model is needed only here, for the version and address that the cache loads by.
        const PropModel prop(propID);
        icon->add(gFileCache().loadPropIcon({.propID = propID, .propVer = prop.propVer, .propUrl = prop.propUrl}));
    }
    // Added last so that it covers either kind of picture.
    addLight(*icon);
    return icon;
}

IconWithNum::IconWithNum(int propID, Amount count) : propID_(propID) {
    const Size size = add(createIcon(propID))->size();
    // Placed from the icon's measured size: a 100 × 100 icon puts the text's bottom right corner
    // at (44, 46).
    imgNum = add(newText("", {.size = 20}), {size.width / 2 - 6, size.height / 2 - 4}, anchor::bottomRight);
    refresh(count);
}

void IconWithNum::refresh(Amount count) {
    imgNum->setText(numlib::YW(static_cast<double>(count)));
}

void IconWithNum::refresh() {
    // Replaces a count given at construction with the number held.
    refresh(userModel().getPropNumber(propID_));
}

Ref<IconWithNum> createIconWithNum(int propID, Amount count) {
    return make<IconWithNum>(propID, count);
}

Ref<IconWithNum> createIconWithNum(int propID) {
    return createIconWithNum(propID, userModel().getPropNumber(propID));
}

void addLight(Group& icon) {
    icon.add(newImage("assets/image/props/light_mask.png"), {1, -7});
}

}  // namespace tavorin::propIcon

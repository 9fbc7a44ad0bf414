/*
 * Shows a wedding as a dark mask over which the picture of the couple fades in, followed by the
 * gains. `createWedding` starts the fade and returns the group at once; the rest hangs on the end
 * of that fade, when `showGains` runs and the mask gets its tap handler. The child is looked up by
 * ID again at that point, not carried over from the start.
 */
#include "scene/home/marriage/wedding.h"

#include <fmt/format.h>

#include "data/tables/familyTables.h"
#include "gamelib/figures/familyFigures.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/awardEffect.h"
#include "gamelib/gUI/gainTip.h"
#include "gamelib/gUI/popup.h"
#include "model/userModel.h"
#include "scene/home/marriage/pieces.h"
#include "tools/animations.h"
#include "tools/particleLoader.h"
#include "ui/ui.h"

namespace tavorin::marriage {
namespace {

void addPartner(Group& picture, const Child& child, std::string_view fatherName, double x) {
    picture.add(newStandingChild(child), {x, 900});
    const auto lines = childFigure::createLines(
        {child.nickName, fmt::format("父親：{}", fatherName), fmt::format("屬性：{}", child.getTotalAttr())}, 26);
    // The nickname has to stay first in the list above, since the first line is the one that takes
    // the colour of the sex.
    lines->children().front()->setColor(sexColor(child));
    picture.add(lines, {x - 100, 965});
}

Ref<Group> newWeddingPicture(const ChildModel& child) {
    auto picture = newGroup();
    picture->add(particleLoader::newEmitter("assets/particle/5.json"), screen::center);
    animations::circle(*picture->add(newImage("assets/image/light/light5.png"), {screen::center.x, 600}), 20s);
    animations::breathingScale(*picture->add(newImage("assets/image/other/curler.png"), {screen::center.x, 290}));
    picture->add(newImage("assets/image/marriage/weddingPlate.png"), {screen::center.x, 1005});
    addPartner(*picture, child, userModel().data.nickName, 215);
    // The spouse is `child.family`, and the name of its father comes from `child.requestName`.
    addPartner(*picture, child.family, child.requestName, 535);
    return picture;
}

void showGains(Group& wedding, const ChildModel& child) {
    const auto tip =
        wedding.add(gUI::createGainTip("assets/image/tip/tip103.png", child.family.getTotalAttr()), screen::center);
    animations::upToDisappera(*tip, {.time = 1000ms});
    const ChildIdentityRow* rank = child.getIdentityConfig();
    // Without an identity row there is no reward to show, so the tip with the spouse's attributes
    // stands alone.
    if (!rank) return;
    // `awards` is copied because the delayed action runs after this call has returned.
    after(100ms, {wedding, [&wedding, awards = rank->marryRewardFormat] {
                      wedding.add(gUI::createAwardFullEffect(awards), screen::center + Point(0, 120));
                  }});
}

}  // namespace

Ref<Group> createWedding(int childID, Action onComplete) {
    gMusic().playEffect("get1");
    auto wedding = newGroup();
    const auto mask = wedding->insertWithTag("wedding", ui::newMaskLayer(0.8));
    // The tap is set only here, so one during the 1.5 seconds of fading does not run `onComplete`.
    const Action shown{*wedding, [wedding, mask, childID, onComplete] {
                           showGains(*wedding, ownChild(childID));
                           mask->onTap(gUI::withClick(onComplete));
                       }};
    tween::from(*wedding->add(newWeddingPicture(ownChild(childID))), {.alpha = 0, .time = 1500ms, .onComplete = shown});
    return wedding;
}

}  // namespace tavorin::marriage

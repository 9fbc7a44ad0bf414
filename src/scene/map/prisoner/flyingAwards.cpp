#include "scene/map/prisoner/flyingAwards.h"

#include "engine/loop/tween.h"
#include "engine/system/random.h"
#include "gamelib/gUI/awardIcon.h"

namespace tavorin::prison {
namespace {

double inBack(double t) {
    return 1 - easing::outBack(1 - t);
}

}  // namespace

Ref<Group> newFlyingAwards(const Awards& awards) {
    auto group = newGroup();
    const Action removeAll{*group, [group] { group->remove(); }};
    for (const AwardTuple& award : awards) {
        for (int left = award.kind == AwardKind::player ? rng().between(3, 10) : 1; left > 0; --left) {
            const auto icon = group->add(gUI::createAwardIcon(award), screen::center);
            tween::to(*icon, {.x = rng().between(50, 700)});
            tween::chain(*icon, {{.y = rng().between(975, 1075), .ease = inBack},
                                 {.alpha = 0, .time = 500ms, .delay = 2000ms, .onComplete = removeAll}});
        }
    }
    return group;
}

}  // namespace tavorin::prison

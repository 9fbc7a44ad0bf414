#include "gamelib/gUI/guidePages.h"

#include <fmt/format.h>

#include "engine/display/image.h"
#include "engine/loop/tween.h"
#include "gamelib/gMusic.h"

namespace tavorin::gUI {
namespace {

/// A page fades in over this time and takes no tap before it has: the second tap of a double tap that opened
/// the series would take the first page away unseen.
constexpr Milliseconds comingIn = 300ms;

}  // namespace

void createGuide(const GuidePagesOptions& options) {
    if (options.page <= 0) {
        options.guideMask->remove();
        return options.onComplete();
    }
    GuidePagesOptions rest = options;
    ++rest.start;
    --rest.page;
    const auto picture = newImage(fmt::format("assets/image/guide/{}.jpg", rest.start));
    options.group->insertWithTag("guidePage", picture, screen::center);
    const auto isIn = std::make_shared<bool>(false);
    tween::from(*picture, {.alpha = 0.01, .time = comingIn, .onComplete = {*picture, [isIn] { *isIn = true; }}});
    picture->onTap({*picture, [picture, rest, isIn] {
                        if (!*isIn) return;
                        gMusic().playEffect("button");
                        picture->remove();
                        createGuide(rest);
                    }});
}

}  // namespace tavorin::gUI

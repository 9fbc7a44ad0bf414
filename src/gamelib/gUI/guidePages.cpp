#include "gamelib/gUI/guidePages.h"

#include <fmt/format.h>

#include "engine/display/image.h"
#include "gamelib/gMusic.h"
#include "gamelib/taps.h"

namespace tavorin::gUI {
namespace {

/// `opener` is the lift of the tap that opened the series, for its first picture alone: that picture comes under the
/// finger, and the second tap of a double tap would take it away unseen.
void showPage(const GuidePagesOptions& options, std::optional<Stage::Release> opener) {
    if (options.page <= 0) {
        options.guideMask->remove();
        return options.onComplete();
    }
    GuidePagesOptions rest = options;
    ++rest.start;
    --rest.page;
    const auto picture = newImage(fmt::format("assets/image/guide/{}.jpg", rest.start));
    options.group->insertWithTag("guidePage", picture, screen::center);
    picture->onTap({*picture, [picture, rest, opener] {
                        if (gFunc::isSecondTapOf(opener)) return;
                        gMusic().playEffect("button");
                        picture->remove();
                        showPage(rest, std::nullopt);
                    }});
}

}  // namespace

void createGuide(const GuidePagesOptions& options) {
    showPage(options, stage().lastRelease());
}

}  // namespace tavorin::gUI

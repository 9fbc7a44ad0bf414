/*
 * Shows a series of pictures one at a time: each tap removes the current picture and calls the
 * function again with a copy of the options, `start` raised and `page` lowered by one.
 */
#include "gamelib/gUI/guidePages.h"

#include <fmt/format.h>

#include "engine/display/image.h"
#include "gamelib/gUI/popup.h"

namespace tavorin::gUI {

void createGuide(const GuidePagesOptions& options) {
    if (options.page <= 0) {
        options.guideMask->remove();
        return options.onComplete();
    }
    // From `start` 4 and `page` 3 the pictures are 5, 6 and 7.
    GuidePagesOptions rest = options;
    ++rest.start;
    --rest.page;
    const auto picture = newImage(fmt::format("assets/image/guide/{}.jpg", rest.start));
    options.group->insertWithTag("guidePage", picture, screen::center);
    picture->onTap(withClick({*picture, [picture, rest] {
                                  picture->remove();
                                  createGuide(rest);
                              }}));
}

}  // namespace tavorin::gUI

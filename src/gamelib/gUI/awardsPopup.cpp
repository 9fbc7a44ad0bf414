#include "gamelib/gUI/awardsPopup.h"

#include <algorithm>

#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/awardIcon.h"
#include "tools/grid.h"
#include "tools/particleLoader.h"
#include "ui/ui.h"

namespace tavorin::gUI {

AwardsPopup::AwardsPopup(Options options) : Popup(0.7), onClosed_(std::move(options.onClosed)) {
    constexpr double plateWidth = 680;
    const int count = static_cast<int>(options.awards.size());
    const double height = plateHeight(count, options.rowPitch);
    const double top = options.y - height / 2;
    Group& plate = panel();
    plate.add(ui::newSprite9Image("assets/image/image9/image100.png", {plateWidth, height}, 40),
              {screen::center.x, options.y});
    plate.add(newImage(options.title), {screen::center.x, top});
    plate.add(particleLoader::newEmitter("assets/particle/3.json"), {screen::center.x, top});

    double y = top + 95;
    if (!options.caption.empty()) {
        plate.add(newImage("assets/image/box/box18.png"), {screen::center.x, y});
        plate.add(newText(options.caption, {.size = 26, .color = gColor::hex("fffcb2")}), {screen::center.x, y},
                  anchor::center);
    }
    if (!options.note.empty()) {
        plate.add(newText(options.note, {.size = 26, .color = gColor::hex("2bb500")}), {screen::center.x, y},
                  anchor::center);
    }

    // Fewer than a row are centred.
    const double firstX = screen::center.x - (std::min(count, perRow) - 1) * iconPitch / 2;
    for (int index = 0; index < count; ++index) {
        plate.add(createIconWithNum(options.awards[index]),
                  Point(firstX, top + 205) + layout::gridOffset(index, perRow, {iconPitch, options.rowPitch}));
    }
    if (options.hasFanfare) fanfare_ = gMusic().playEffect("up_bgm");
    shade().onTap({*this, [this] { close(); }});
    popIn();
}

void AwardsPopup::close() {
    if (std::exchange(isClosing_, true)) return;
    gMusic().playEffect("button");
    gMusic().stopChannel(fanfare_);
    popOut(onClosed_);
}

}  // namespace tavorin::gUI

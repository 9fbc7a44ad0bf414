/*
 * Builds the whole popup in its constructor and then pops it in. Every part is placed from the
 * plate's top edge, which follows from the number of awards and the chosen middle. A tap on the
 * shade ends the fanfare and pops the panel out, handing `onClosed` on to that last step.
 */
#include "gamelib/gUI/awardsPopup.h"

#include <algorithm>

#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/awardGrid.h"
#include "tools/particleLoader.h"
#include "ui/ui.h"

namespace tavorin::gUI {

AwardsPopup::AwardsPopup(Options options) : Popup(0.7), onClosed_(std::move(options.onClosed)) {
    const int count = static_cast<int>(options.awards.size());
    // Four awards or fewer, even none, give 320. With a row pitch of 150, five give 320 + 150 * (4
    // / 4) = 470.
    const double height = plateHeight(count, options.rowPitch);
    const double top = options.y - height / 2;
    Group& plate = panel();
    plate.add(ui::newSprite9Image(options.plate, {options.plateWidth, height}, options.plateEdge),
              {screen::center.x, options.y});
    plate.add(newImage(options.title), {screen::center.x, top});
    plate.add(particleLoader::newEmitter("assets/particle/3.json"), {screen::center.x, top});

    // The caption, the note and the line share this height, so a caller sets just one of them or
    // they overlap.
    const double y = top + options.lineDrop;
    if (!options.caption.empty()) {
        plate.add(newImage("assets/image/box/box18.png"), {screen::center.x, y});
        plate.add(newText(options.caption, {.size = 26, .color = gColor::hex("fffcb2")}), {screen::center.x, y},
                  anchor::center);
    }
    if (!options.note.empty()) {
        plate.add(newText(options.note, {.size = 26, .color = gColor::hex("2bb500")}), {screen::center.x, y},
                  anchor::center);
    }
    if (options.line) plate.add(options.line, {screen::center.x, y});

    // Fewer than a row are centred.
    plate.add(createAwardGrid(options.awards,
                              {.perRow = std::clamp(count, 1, perRow),
                               .pitch = {count <= perRow ? options.singleRowPitch : iconPitch, options.rowPitch},
                               .glow = false,
                               .fillsLastRow = false}),
              {screen::center.x, top + options.firstRowDrop - options.rowPitch / 2});
    if (options.hasFanfare) fanfare_ = gMusic().playEffect("up_bgm");
    shade().onTap({*this, [this] { close(); }});
    popIn();
}

void AwardsPopup::close() {
    // Tests and sets the flag in one step, so further taps during the pop-out neither click again
    // nor start a second one.
    if (std::exchange(isClosing_, true)) return;
    gMusic().playEffect("button");
    // Without a fanfare this passes an empty channel.
    gMusic().stopChannel(fanfare_);
    popOut(onClosed_);
}

// The fields not named here keep their defaults, so this popup opens without a fanfare and with no
// `onClosed`.
AwardsPopup::Options rankClaimOptions(Awards awards, std::string_view place) {
    return {.awards = std::move(awards),
            .title = "assets/image/title/title50.png",
            .caption = "恭喜大人奪得排行第" + std::string(place) + "名"};
}

}  // namespace tavorin::gUI
